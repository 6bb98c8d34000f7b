/*
 * Watches the goal cards, the timer, the low space banner, the event counters and the board size
 * while a level is played. Items are put into the collector directly or picked by a simulated
 * player, and remaining time is set by hand to reach a given moment. Animations run in game time,
 * so checks follow a wait or a few frames. Showing the game screen again and pressing play starts
 * the level afresh, which two tests use to see that the display is reset.
 */
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "gameflow/hud/TimeCounter.h"
#include "level/board/Board.h"
#include "level/boosters/FreezeTime.h"
#include "level/collector/Collector.h"
#include "tests/driver/Player.h"
#include "tests/scenarios/gameflow/GameScreenTest.h"

namespace rummage {
namespace {

using enum TimeCounter::ETimerState;

class HeadsUpDisplay : public GameScreenTest {
protected:
    static TimeCounter::ETimerState timerState() { return screen().Bind<TimeCounter>("TimerContainer")->state(); }
    static float CardX(int slot)
    {
        return screen().Bind(Format("CardContainer0{0}/GoalItemVisual", slot))->position().x;
    }

    /// Picks that many items of the id, wherever they lie.
    void Collect(const std::string& id, int count)
    {
        // The id is compared first, so the count falls for matching items alone. If the board
        // holds fewer than asked for, all of them are taken and nothing reports it.
        for (Item* item : level().board().items()) {
            if (item->id() == id && count-- > 0)
                level().collector().Attach(*item, true);
        }
        // Gives the items time to arrive and a full three to be matched before the caller looks.
        game().Wait(1.5f);
    }
};

// The least a counter needs to take up a place in the column; it shows no value of its own.
struct TestCounter : CommonCounter {
    void Refresh(bool) override { }
    Object& GetLocation() const override { return object(); }
};

TEST_F(HeadsUpDisplay, CardsCountDownAndCloseTheGapOfAFinishedGoal)
{
    StartAt(2);
    game().Wait(2);
    const std::vector<GoalItem> goals = level().goals().items();
    ASSERT_EQ(goals.size(), 3u);
    EXPECT_FALSE(game().IsVisible("CardContainer04"));
    const float first = CardX(1), second = CardX(2), third = CardX(3);

    Collect(goals[1].id, 3);
    EXPECT_EQ(game().TextOf("CardContainer02"), std::to_string(goals[1].total - 3));
    // Works off the rest in threes: with a total of 9, 6 are left after the first match and two
    // more rounds finish the goal.
    for (int left = goals[1].total - 3; left > 0; left -= 3)
        Collect(goals[1].id, 3);
    EXPECT_FALSE(game().IsVisible("CardContainer02/ItemImage"));
    EXPECT_NEAR(CardX(1), first, 1);
    // The third card has moved into the place of the finished second, while the first has not
    // moved.
    EXPECT_NEAR(CardX(3), second, 1);

    game().Show("game");
    game().Play();
    game().Wait(2);
    EXPECT_EQ(game().TextOf("CardContainer02"), std::to_string(goals[1].total));
    EXPECT_FALSE(game().IsVisible("CardFrontComplete"));
    EXPECT_NEAR(CardX(3), third, 1);
}

TEST_F(HeadsUpDisplay, TheTimerWarnsOnceAtAMarkAndUntilTheEndBelowTheThreshold)
{
    StartAt(2, Json::Object({{"game.outOfTimeWarning.threshold", 5}, {"game.boosts.freezeTime.duration", 5}}));
    // After half a second about 30.7 are left, shown as "0:30" because the fraction is dropped. By
    // the next look, at about 29.2, the warning is over.
    level().setTimeRemaining(31.2f);
    game().Wait(0.5f);
    EXPECT_EQ(game().TextOf("TimerText"), "0:30");
    EXPECT_EQ(timerState(), LOW_TIME);
    game().Wait(1.5f);
    EXPECT_EQ(timerState(), IDLE);

    FreezeTime::OnUsed.Raise();
    // Five seconds of freezing less 3.5 leaves 1.5. The first look at 1.3 finds the frost still
    // there, the second at 1.7 finds it gone.
    game().Wait(1.3f);
    EXPECT_TRUE(game().IsVisible("FreezeTimeContainer"));
    game().Wait(0.4f);
    EXPECT_EQ(timerState(), IDLE) << "it thaws 3.5 seconds early";

    level().setTimeRemaining(5);
    game().Step(2);
    EXPECT_EQ(timerState(), OUT_OF_TIME);
    // Time added above the threshold has to end the warning, which otherwise would last to the
    // end.
    level().setTimeRemaining(15);
    game().Step(2);
    EXPECT_EQ(timerState(), IDLE);
}

TEST_F(HeadsUpDisplay, TheTimeOfAClockIsCountedIn)
{
    StartAt(2);
    // With the timer stopped, the clock is the one thing that can lift the time from 4.5 to above
    // 5.
    level().setTimerTicking(false);
    level().setTimeRemaining(4.5f);
    Item& clock = *level().board().AddItem("clock", Board::ItemPlacement::TOP);
    game().Wait(1.5f);
    ASSERT_TRUE(Player(game()).Pick(clock));
    game().WaitFor("the clock to arrive", [] { return level().timeRemaining() > 5; });
    game().Step();
    EXPECT_EQ(timerState(), EXTRA_TIME);
    // The level already has the added time, but the text still starts from the old 4.5 and catches
    // up during the next wait.
    EXPECT_EQ(game().TextOf("TimerText"), "0:04");
    game().Wait(1.5f);
    EXPECT_EQ(game().TextOf("TimerText"), TimeCounter::FormatTime(level().timeRemaining()));
    EXPECT_EQ(timerState(), IDLE);
}

TEST_F(HeadsUpDisplay, TheBannerShowsWhileOneSlotIsFree)
{
    StartAt(2);
    const std::vector<GoalItem> goals = level().goals().items();
    Collect(goals[0].id, 2);
    Collect(goals[1].id, 2);
    // Two, two and one fill five slots without a match. The next item makes six and leaves one
    // free; the last completes three of the first goal, and the match frees the slots again.
    Collect(goals[2].id, 1);
    EXPECT_FALSE(game().IsVisible("LowSpaceIndicator/Visual"));
    Collect(goals[2].id, 1);
    EXPECT_TRUE(game().IsVisible("LowSpaceIndicator/Visual"));
    Collect(goals[0].id, 1);
    EXPECT_FALSE(game().IsVisible("LowSpaceIndicator/Visual"));
}

TEST_F(HeadsUpDisplay, FiveCountersNarrowAtTheNextMatchUntilTheNextStart)
{
    StartAt(2, {}, [] {
        for (const char* slot :
            {"holidayChallenge", "decorationEvent", "pictureEvent", "coloringPageEvent", "communityCollection"}) {
            GameScreenHooks::counters.Fill(slot, [slot](Object& column, Level&) {
                return Ref<CommonCounter>(column.AddChild(slot).Add<TestCounter>());
            });
        }
    });
    const auto width = [] { return screen().Bind<RectTransform>("decorationEvent")->width(); };
    const std::string id = level().goals().items()[0].id;
    // Hiding one of the five leaves four, which still fit at the full width of 85.
    screen().Bind("communityCollection")->setActive(false);
    Collect(id, 3);
    EXPECT_EQ(width(), 85);
    screen().Bind("communityCollection")->setActive(true);
    // Showing the fifth counter does not narrow the column by itself. It takes this match to bring
    // the width down to 69.
    Collect(id, 3);
    EXPECT_EQ(width(), 69);
    game().Show("game");
    game().Play();
    EXPECT_EQ(width(), 85);
}

TEST_F(HeadsUpDisplay, TheBoardFollowsTheWindow)
{
    StartAt(2);
    // The depth is taken before the resize, as the bounds are worked out anew for the narrow
    // window within the next few frames.
    const float depth = level().board().bounds().size().z;
    Display::Resize({540, 960});
    game().Step(3);
    EXPECT_LT(level().board().bounds().size().z, depth - 1);
}

} // namespace
} // namespace rummage
