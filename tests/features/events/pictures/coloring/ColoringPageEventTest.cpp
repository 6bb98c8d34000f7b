/*
 * Follows the colouring event from its window opening to its last tier, through the manager and
 * its saved entry. Buckets picked in a level are added to the currency when it is won, the
 * currency buys colours, and bought colours fill tiers that pay rewards. The tests often write the
 * saved entry directly to reach a late state, then call the manager and read the entry back. Clock
 * and settings are changed in the same way, and status is read after a step or after the periodic
 * check has run.
 */
#include "economy/rewards/RewardManager.h"
#include "engine/graphics/Text.h"
#include "features/events/challenges/EventItemCounter.h"
#include "features/events/pictures/coloring/ColoringPageCounter.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/features/events/pictures/coloring/ColoringFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

TEST_F(ColoringFixture, APageStartsWithItsWhiteAndEndsAtTheCheckAfterItsWindow)
{
    EXPECT_EQ(coloring().status(), Status::ACTIVE);
    EXPECT_TRUE(saved().isEventRunning);
    // The id is the window's start date written as day, month and year; 22 December 2026 gives
    // 22122026 further down.
    EXPECT_EQ(saved().analyticsID, "15122026");
    EXPECT_EQ(saved().eventName, "Flower pot");
    EXPECT_EQ(saved().startTime, m_now);
    // Colour 0, the white, is unlocked from the start and is never bought.
    EXPECT_THAT(saved().unlockedColorsId, ElementsAre(0));
    EXPECT_THAT(TakeActions(), ElementsAre("started"));

    // Paint and a tier left on the page go with it; the next window starts in the same check.
    saved().currency = 35;
    saved().currentTier = 4;
    saved().showedTutorialOverlay = true;
    // One second into the next window. The half second added to the check's interval makes sure
    // the periodic check falls within the run.
    m_now = DateTime(2026, 12, 22, 0, 0, 1);
    RunFor(EventCheck::INTERVAL_SECONDS + 0.5f);
    // Both reports come from one check, and the end must be reported before the new start.
    EXPECT_THAT(TakeActions(), ElementsAre("ended", "started"));
    EXPECT_EQ(saved().currency, 0);
    EXPECT_EQ(saved().currentTier, 0);
    EXPECT_FALSE(saved().showedTutorialOverlay);
    EXPECT_THAT(saved().unlockedColorsId, ElementsAre(0));
    EXPECT_EQ(saved().analyticsID, "22122026");

    // A restart reads the running page again from the save.
    Relaunch();
    EXPECT_TRUE(coloring().isCurrentEventLoad());
    EXPECT_EQ(coloring().status(), Status::ACTIVE);
    EXPECT_EQ(coloring().properties()->currentEventName, "Sailboat");
}

TEST_F(ColoringFixture, WithoutTheClockOrTheLevelThereIsNoPage)
{
    // Without a clock the event cannot tell which window it is in, so it is offline with no time
    // left rather than over, and it recovers as soon as the clock is back.
    m_isClockReady = false;
    Step();
    EXPECT_EQ(coloring().status(), Status::OFFLINE);
    EXPECT_EQ(coloring().timeRemaining(), TimeSpan::ZERO);
    m_isClockReady = true;
    Step();
    EXPECT_EQ(coloring().status(), Status::ACTIVE);

    // Thirty is above the fixture player's level, so the running event locks on the next step.
    Configure("coloringEvent.minimumLevel", 30);
    Step();
    EXPECT_EQ(coloring().status(), Status::LOCKED);
    EXPECT_TRUE(coloring().shouldShowButtonLocked());
    EXPECT_FALSE(coloring().CanCollectItems());
}

TEST_F(ColoringFixture, TheFirstColourIsFreeAndTheRestCostTheRoundedPrice)
{
    const struct {
        float multiplier;
        int price;
    } cases[] = {{1.25f, 20}, {1.75f, 40}, {2.25f, 40}, {1, 20}, {0, 0}};
    for (const auto& [multiplier, price] : cases) {
        Configure("coloringEvent.targetItemsCountMultiplier", multiplier);
        EXPECT_EQ(coloring().GetCurrencyPriceForColor(), price) << multiplier;
    }
    Configure("coloringEvent.targetItemsCountMultiplier", 1);
    // Throws away the start report so that only purchases are compared below.
    TakeActions();

    const Manager::ColorsDetails first = NextColor();
    coloring().BoughtColor(first);
    // The balance was 0 and stays 0, so the first colour took nothing.
    EXPECT_EQ(saved().currency, 0);
    saved().currency = 25;
    EXPECT_TRUE(coloring().CanBuyColor());
    coloring().BoughtColor(NextColor());
    // 25 less the price of 20 leaves 5, too little for another colour.
    EXPECT_EQ(saved().currency, 5);
    EXPECT_FALSE(coloring().CanBuyColor());
    EXPECT_THAT(saved().unlockedColorsId, ElementsAre(0, first.id, 2));
    // The free colour counts towards the tiers like a paid one.
    EXPECT_EQ(saved().amountColorsBought, 2);
    EXPECT_THAT(TakeActions(), ElementsAre("paint(1)", "paint(2)"));

    // The last colour of the palette reports the page completed.
    while (coloring().GetAvailableColors().size() > 1)
        saved().unlockedColorsId.push_back(NextColor().id);
    saved().currency = 20;
    coloring().BoughtColor(NextColor());
    EXPECT_FALSE(coloring().AreColorsLeftToBuy());
    // The number in the report is 12 although only three colours went through BoughtColor here: it
    // follows the unlocked colours without the white, not amountColorsBought.
    EXPECT_THAT(TakeActions(), ElementsAre("paint(12)", "completed(12)"));
}

TEST_F(ColoringFixture, BucketsComeOnceThePopupIsSeenUntilTheyPayForEveryColourLeft)
{
    // Before the popup has been seen a board gets no buckets. HandlePopup shows it once and
    // returns false from then on.
    EXPECT_EQ(coloring().BucketsForNextBoard(), 0);
    ASSERT_TRUE(coloring().HandlePopup());
    EXPECT_FALSE(coloring().HandlePopup());
    int dealt = 0;
    // Only the sum over twenty boards is checked, since a single board may deal none.
    for (int board = 0; board < 20; ++board)
        dealt += coloring().BucketsForNextBoard();
    EXPECT_GT(dealt, 0);

    // Twelve colours to buy at 20 each.
    saved().currency = 12 * 20 - 1;
    EXPECT_TRUE(coloring().NeedToGenerateMoreCurrency());
    saved().currency = 12 * 20;
    for (int board = 0; board < 20; ++board)
        EXPECT_EQ(coloring().BucketsForNextBoard(), 0);
    // Earlier boards did deal buckets, so this count describes the latest board and is not a
    // running total.
    EXPECT_EQ(coloring().currencyGeneratedCount(), 0);

    // A remote price that twelve colours would overflow.
    Configure("coloringEvent.targetItemsCountMultiplier", 1e9);
    // 20 times 1e9 is 20 billion, far above the 2,147,483,647 a 32-bit int can hold. A total that
    // wrapped round could look covered by the 240 in hand and stop the buckets.
    EXPECT_TRUE(coloring().NeedToGenerateMoreCurrency());
}

TEST_F(ColoringFixture, AWonLevelAddsItsBucketsAndALostOneNone)
{
    ASSERT_TRUE(coloring().HandlePopup());
    // A reference to a live counter, taken before the level so that it sees the event raised by
    // the win.
    const int& collected = Times(Manager::OnColoringBucketItemsCollected);
    Start();
    Pick(std::string(Manager::COLORING_ITEM_ID));
    Pick(std::string(Manager::COLORING_ITEM_ID));
    RunFor(1);
    // Picks are held in the level's own count first; only the win moves them into the saved
    // currency.
    EXPECT_EQ(coloring().currencyCollectCount(), 2);
    Win();
    EXPECT_EQ(saved().currency, 2);
    EXPECT_EQ(collected, 1);

    Start();
    Pick(std::string(Manager::COLORING_ITEM_ID));
    RunFor(1);
    // Leaves the level without a win. The next start must drop the single bucket picked, and the
    // saved 2 stays as it was.
    level->Clear();
    Start();
    EXPECT_EQ(coloring().currencyCollectCount(), 0);
    EXPECT_EQ(saved().currency, 2);
}

TEST_F(ColoringFixture, TheScreenOpensByItselfOnlyWhileAPageRunsAndAColourIsAffordable)
{
    Start(); // the first level of the run lets the screen open once
    level->Clear();
    Configure("coloringEvent.targetItemsCountMultiplier", Json()); // free colours
    EXPECT_TRUE(coloring().IsGoingToMoveToScreen());
    ASSERT_TRUE(coloring().HandleMoveToScreen());
    EXPECT_FALSE(coloring().IsGoingToMoveToScreen()) << "once a level";

    // Past the window, or locked, a price of 0 is no reason to open it.
    Start();
    level->Clear();
    // Later than the last window of the schedule, hence OVER and not a new page.
    m_now = DateTime(2029, 1, 1);
    RunFor(EventCheck::INTERVAL_SECONDS + 0.5f);
    EXPECT_EQ(coloring().status(), Status::OVER);
    EXPECT_FALSE(coloring().IsGoingToMoveToScreen());
    Configure("coloringEvent.enabled", false);
    Step();
    EXPECT_EQ(coloring().status(), Status::LOCKED);
    EXPECT_FALSE(coloring().IsGoingToMoveToScreen());
}

TEST_F(ColoringFixture, ATierCompletesAndPaysInOneSaveAndTheTenthEndsTheChain)
{
    // No colour has been bought yet, so tier 1 is not full and nothing may be paid.
    EXPECT_FALSE(coloring().CompleteTier({}));
    saved().amountColorsBought = 3; // tier 1 wants one colour: two carry over
    const int coins = Profile::instance().player().coins;
    ASSERT_TRUE(coloring().CompleteTier(coloring().GetRewards(1)));
    EXPECT_EQ(saved().currentTier, 1);
    EXPECT_EQ(saved().amountColorsBought, 2);
    EXPECT_EQ(Profile::instance().player().coins, coins + 20);
    // Progress and coins are both read again from the save: having one without the other would
    // lose the reward or pay it twice.
    Relaunch();
    EXPECT_EQ(saved().currentTier, 1);
    EXPECT_EQ(Profile::instance().player().coins, coins + 20);

    // Nine tiers done puts the player on the tenth, whose goal of 2 is met exactly.
    saved().currentTier = 9;
    saved().amountColorsBought = 2;
    EXPECT_TRUE(coloring().IsOnLastTier());
    EXPECT_EQ(coloring().reward(), "coloringPageEventTier10");
    ASSERT_TRUE(coloring().CompleteTier(coloring().GetRewards(10)));
    EXPECT_TRUE(coloring().ReachedFinalTier());
    Step();
    EXPECT_EQ(coloring().status(), Status::DONE);
    // Past the end, goal and reward stay at the tenth tier's values instead of reading beyond the
    // list.
    EXPECT_EQ(coloring().tierGoal(), 2) << "the last goal";
    EXPECT_EQ(coloring().reward(), "coloringPageEventTier10");
    // Five is more than the last goal, so the refusal is due to the end of the chain and not to a
    // lack of colours.
    saved().amountColorsBought = 5;
    EXPECT_FALSE(coloring().CompleteTier(coloring().GetRewards(10))) << "no eleventh tier";
    EXPECT_EQ(saved().currentTier, 10);
}

TEST_F(ColoringFixture, TheLevelReportCarriesTheBucketsWhileAPageIsActive)
{
    ASSERT_TRUE(coloring().HandlePopup());
    Start();
    Pick(std::string(Manager::COLORING_ITEM_ID));
    RunFor(1);
    const Json parameters = coloring().GetLevelEndedAnalyticsParams(*level, true);
    EXPECT_EQ(parameters["coloringPageCollected"].asInt(), 1);
    // The number of buckets on the board varies, so only the one that was picked sets a lower
    // bound.
    EXPECT_GE(parameters["coloringPageTotalItemLevel"].asInt(), 1);
    EXPECT_EQ(parameters["coloringPageTier"].asInt(), 0);
}

TEST_F(ColoringFixture, TheLevelsCounterShowsTheBucketsFromTheFirst)
{
    ASSERT_TRUE(coloring().HandlePopup());
    Start();
    const Ref<CommonCounter> counter
        = EventItemCounter::Maker<ColoringPageCounter>("ColoringPageCounter")(root().AddChild("Column"), *level);
    counter->Refresh(true);
    // With no bucket collected the counter stays hidden; the first pick brings it up with a 1.
    EXPECT_FALSE(counter->isActive());
    Pick(std::string(Manager::COLORING_ITEM_ID));
    RunFor(1);
    counter->Refresh(false);
    EXPECT_TRUE(counter->isActive());
    EXPECT_EQ(counter->Find<Text>("CounterText")->text(), "1");
}

} // namespace
} // namespace rummage
