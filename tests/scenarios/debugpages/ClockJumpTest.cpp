/*
 * Checks the DebugClockJump helpers directly against the shared clock, without opening a page. The
 * steps run in sequence on the offset the earlier ones left, and end with a restart that must
 * bring that offset back.
 */
#include "backend/OnlineTimeManager.h"
#include "tests/scenarios/debugmenu/DebugMenuTest.h"
#include "tools/debugpages/common/DebugClockJump.h"

namespace rummage {
namespace {

class ClockJumpTest : public DebugMenuTest {
protected:
    static OnlineTimeManager& clock() { return OnlineTimeManager::instance(); }
    // Returns the distance instead of a verdict, so a check can set its own margin.
    static TimeSpan Near(DateTime reading, DateTime target)
    {
        return reading > target ? reading - target : target - reading;
    }
};

TEST_F(ClockJumpTest, AJumpLandsOnItsTargetWhateverTheOffsetAndAnUnsetTargetLeavesTheClockAlone)
{
    StartHome(20);
    // An offset already in place shows that the jump is worked out from the target and not added
    // to what was there.
    clock().setOffset(TimeSpan::FromDays(-3));
    const DateTime target(2027, 2, 1, 11);
    ASSERT_TRUE(DebugClockJump::JumpTo(target));
    EXPECT_LT(Near(clock().utcNow(), target), TimeSpan::FromSeconds(1));

    const TimeSpan jumped = clock().offset();
    for (const DateTime unset : {DateTime(), DateTime().AddSeconds(60), DateTime().AddSeconds(-30)})
        EXPECT_FALSE(DebugClockJump::JumpTo(unset)) << unset.ToIso8601();
    EXPECT_EQ(clock().offset(), jumped) << "a date never set, or counted from one, moves nothing";

    DebugClockJump::JumpBy(TimeSpan::FromMinutes(-1));
    EXPECT_EQ(clock().offset(), jumped - TimeSpan::FromMinutes(1));

    // A "Start New" whose feature scheduled nothing says so and leaves real time.
    std::vector<std::string> toasts;
    const auto toast = [&](const std::string& text) { toasts.push_back(text); };
    EXPECT_FALSE(DebugClockJump::StartNewAt(DateTime(), toast));
    EXPECT_EQ(toasts, std::vector<std::string>{DebugClockJump::START_NOT_CORRECT});
    // Unlike a refused JumpTo, a refused start drops the offset to zero.
    EXPECT_EQ(clock().offset(), TimeSpan::ZERO);
    EXPECT_TRUE(DebugClockJump::StartNewAt(target, toast));
    // The count is still one, so a start that succeeds sends no toast through this callback.
    EXPECT_EQ(toasts.size(), 1u);

    // Once the game has lost the focus, a restart keeps the clock where the jump put it.
    const TimeSpan stored = clock().offset();
    game().Pause();
    game().Restart();
    game().WaitFor("the first screen", [&] { return !game().top().empty() && game().top() != "splash"; });
    // Adding both offsets to the same base date turns the two spans into dates that Near can
    // compare.
    EXPECT_LT(Near(DateTime() + clock().offset(), DateTime() + stored), TimeSpan::FromSeconds(1)) << "whole seconds";
    EXPECT_LT(Near(clock().utcNow(), target), TimeSpan::FromSeconds(2));
}

} // namespace
} // namespace rummage
