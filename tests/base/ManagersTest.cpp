/*
 * Checks two mechanisms: the start of managers spread over frames, and lists of named slots that
 * modules fill. Starters record the frame of their Init, from which the tests read the whole
 * schedule. Slots run in the declared order whatever the order of filling, and SlotNames::CheckAll
 * looks through the declared lists, orders and sets for names that do not match.
 */
#include "base/SlotList.h"
#include "base/managers/InitializationManager.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using ManagersTest = EngineTest;

// Sets its priority and whether it needs a frame of its own, then notes the frame in which it was
// started.
struct Starter : ManagerBase {
    Starter(int priority, bool alone)
    {
        m_initializationPriority = priority;
        m_isLoadInSingleFrame = alone;
    }
    void Init() override { frame = Time::frameCount(); }

    int64_t frame = 0;
};

/// The frame in which each manager started, in start order.
std::vector<int64_t> StartFrames(const InitializationManager& initialization)
{
    std::vector<int64_t> frames;
    for (const Starter* starter : initialization.GetManagersOfType<Starter>())
        frames.push_back(starter->frame);
    return frames;
}

// Added from 8 down to 0 but started upwards. Frame 1 takes 0 and 1 and stops, because 2 must be
// alone in frame 2. Frame 3 takes 3 to 7, the limit of five, which leaves 8 for frame 4 and the
// progress at 8 of 9.
TEST_F(ManagersTest, StartByPriorityFiveAFrameAndHeavyOnesAlone)
{
    auto& initialization = scene().AddManager<InitializationManager>();
    for (int priority = 8; priority >= 0; --priority)
        scene().AddManager<Starter>(priority, priority == 2);
    initialization.Init();
    Step(3);
    EXPECT_FLOAT_EQ(initialization.progress(), 8.f / 9);
    Step();
    EXPECT_TRUE(initialization.done());

    EXPECT_THAT(StartFrames(initialization), testing::ElementsAre(1, 1, 2, 3, 3, 3, 3, 3, 4));
}

/// Begins the start of the managers in its own step, which comes after the initialisation manager's.
struct LateBeginner : Component {
    // Runs in each frame, so Init is called again while the start is under way and must not begin
    // it anew.
    void Update() override { InitializationManager::instance().Init(); }
};

// Five of the seven start in the very frame in which Init is called, and the other two in the
// next.
TEST_F(ManagersTest, AStartBegunAfterTheFramesOwnStepStartsItsFirstManagersInThatFrame)
{
    auto& initialization = scene().AddManager<InitializationManager>();
    for (int priority = 0; priority < 7; ++priority)
        scene().AddManager<Starter>(priority, false);
    root().AddChild("Beginner").Add<LateBeginner>();
    Step();
    EXPECT_FLOAT_EQ(initialization.progress(), 5.f / 7);
    Step();
    EXPECT_TRUE(initialization.done());

    EXPECT_THAT(StartFrames(initialization), testing::ElementsAre(1, 1, 1, 1, 1, 2, 2));
}

TEST_F(ManagersTest, SlotsRunInTheHostsOrderAndLastOneRun)
{
    // Static, because the list has to exist until the run ends and its slots are cleared.
    static SlotList<bool(std::string&)> steps{"steps", {"a", "b", "empty", "c"}};
    const auto step = [](char letter, bool acts) {
        return [=](std::string& trail) {
            trail += letter;
            return acts;
        };
    };
    // Filled backwards to show that the order comes from the declaration.
    steps.Fill("c", step('c', true));
    steps.Fill("b", step('b', true));
    steps.Fill("a", step('a', false));
    {
        ExpectedErrors errors;
        // Filling a slot twice or naming an undeclared one is an error and changes nothing: the
        // trail below has no x or y.
        steps.Fill("a", step('x', true));
        steps.Fill("unknown", step('y', true));
        EXPECT_EQ(errors.all().size(), 2u);
    }

    std::string trail;
    // CallAll runs all filled slots and adds "abc". First stops at the first slot that returns
    // true, so it adds "ab", since a returns false. The empty slot adds nothing and answers false.
    steps.CallAll(trail);
    EXPECT_TRUE(steps.First(trail));
    EXPECT_FALSE(steps.Call("empty", trail));
    EXPECT_EQ(trail, "abcab");

    Restart();
    EXPECT_FALSE(steps.First(trail));
}

TEST_F(ManagersTest, TheStartUpCheckFindsEveryNameThatNoListDeclares)
{
    // Checked before the faulty lists below exist, as those would make it fail.
    EXPECT_TRUE(SlotNames::CheckAll()) << "the orders of the modules linked here";

    const SlotList<void()> steps{"steps", {"a", "b", "c", "b"}};
    // Naming c twice in an order is allowed, so only the double b, the unknown d and the unknown e
    // make up the three errors.
    const SlotOrder again{steps, "again", {"c", "a", "c"}};
    const SlotOrder misspelt{steps, "misspelt", {"a", "d"}};
    const SlotSet awaited{steps, "awaited", {"b", "e"}};
    ExpectedErrors errors;
    EXPECT_FALSE(SlotNames::CheckAll());
    EXPECT_EQ(errors.all().size(), 3u);
    EXPECT_TRUE(errors.Contain("steps declares the slot \"b\" twice"));
    EXPECT_TRUE(errors.Contain("misspelt names \"d\", which steps does not declare"));
    EXPECT_TRUE(errors.Contain("awaited names \"e\""));
    EXPECT_TRUE(awaited.contains("b"));
    EXPECT_FALSE(awaited.contains("a"));
}

TEST_F(ManagersTest, AnUnfilledSlotIsListedUnlessItsHostLeavesItEmpty)
{
    // Static: what a run fills is cleared as the run ends, after this scope has closed.
    static SlotList<void()> steps{"chores", {"a", "b", "c"}};
    // Slot c is left empty with a stated reason, so b is the one of the three that Unfilled
    // reports.
    const SlotsLeftEmpty leftEmpty{steps, {{"c", "nothing calls for it"}}};
    steps.Fill("a", [] {});
    const auto unfilled = SlotNames::Unfilled();
    EXPECT_NE(std::ranges::find(unfilled, SlotNames::Place{"chores", "b"}), unfilled.end());
    EXPECT_EQ(std::ranges::find(unfilled, SlotNames::Place{"chores", "a"}), unfilled.end());
    EXPECT_EQ(std::ranges::find(unfilled, SlotNames::Place{"chores", "c"}), unfilled.end());

    const SlotsLeftEmpty misspelt{steps, "no reason", {"d"}};
    ExpectedErrors errors;
    EXPECT_FALSE(SlotNames::CheckAll());
    EXPECT_TRUE(errors.Contain("names \"d\", which chores does not declare"));
}

} // namespace
} // namespace rummage
