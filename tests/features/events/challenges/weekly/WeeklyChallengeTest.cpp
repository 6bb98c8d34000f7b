/*
 * Covers WeeklyChallengeManager from the popup that starts a challenge to the claim or the clock
 * that ends it. HandlePopup() picks the challenge, and its ID and end date go into the saved
 * entry; items picked in won levels then fill the current tier, and OnTierRewardCollected() moves
 * to the next. An empty currentChallengeId means that none is running. Play() needs a running one
 * when it picks items, because it reads the goal item from its properties.
 */
#include "app/strings/StringManager.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileChallenges.h"
#include "tests/features/events/challenges/ChallengeFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Manager = WeeklyChallengeManager;
using testing::ElementsAre;

class WeeklyChallengeTest : public ChallengeFixture {
protected:
    void SetUp() override
    {
        Set("weeklyChallenge.enabled", true);
        Set("weeklyChallenge.minimumLevel", 1);
        for (int count = 0; count <= Manager::MAX_ITEMS_COUNT; ++count)
            Set(fmt::format("weeklyChallenge.itemCountWeight{}", count), count == 2 ? 1 : 0);
        m_now = {2026, 12, 19, 12}; // the Saturday of "seaStars"
        Launch();
    }

    static Manager& weekly() { return Manager::instance(); }
    static ProfileWeeklyChallenge& saved() { return Manager::entry(); }

    /// Plays a level as the pre-game popup starts it, picking `goals` goal items.
    void Play(int goals, bool wins = true)
    {
        PreGameHooks::lifeTaken.CallAll();
        Start();
        for (int i = 0; i < goals; ++i)
            Pick(weekly().GetCurrentChallengeProperties()->goalItem);
        if (wins)
            Win();
        level->End();
        Step();
    }
};

TEST_F(WeeklyChallengeTest, EveryBuiltInChallengeHasItsTitleAndMission)
{
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(weekly().challenges().empty());
    for (const WeeklyChallengeProperties& challenge : weekly().challenges()) {
        for (const char* text : {"WeeklyChallengeTitle", "WeeklyChallengeMission"})
            EXPECT_TRUE(StringManager::FindString(challenge.id + text)) << challenge.id << text;
    }
}

TEST_F(WeeklyChallengeTest, AChallengeEndsAtTheFirstStartWeekdayElevenAfterItBegan)
{
    const DateTime friday{2026, 12, 18, 11};
    EXPECT_EQ(weekly().CalcAndGetEndTime({2026, 12, 18, 10, 59}), friday);
    // Eleven sharp belongs to the new week, so a challenge begun at that moment lasts seven days
    // rather than none.
    EXPECT_EQ(weekly().CalcAndGetEndTime(friday), friday.AddDays(7));
    EXPECT_EQ(weekly().CalcAndGetEndTime({2026, 12, 15, 12}), friday);
    // On the start weekday the dated week is looked for on the day before, or after, eleven.
    EXPECT_EQ(weekly().FindFixedEvent({2026, 12, 18, 10, 59}), nullptr);
    EXPECT_EQ(weekly().FindFixedEvent(friday)->id, "seaStars");
    EXPECT_EQ(weekly().FindFixedEvent({2026, 12, 25, 12})->id, "crystalCave");

    // Takes effect at the next call, with no relaunch: 21 December is a Monday, so 10:00 ends an
    // hour later and 11:00 a week later.
    Set("weeklyChallenge.isMondayStart", true);
    EXPECT_EQ(weekly().CalcAndGetEndTime({2026, 12, 21, 10}), DateTime(2026, 12, 21, 11));
    EXPECT_EQ(weekly().CalcAndGetEndTime({2026, 12, 21, 11}), DateTime(2026, 12, 28, 11));
}

TEST_F(WeeklyChallengeTest, TheChainStartsTheDatedChallengeWhoseItemsFillTheTiersOfWonLevels)
{
    ASSERT_TRUE(weekly().IsGoingToShowPopup());
    ASSERT_TRUE(weekly().HandlePopup());
    EXPECT_EQ(saved().currentChallengeId, "seaStars");
    EXPECT_EQ(saved().endDate, DateTime(2026, 12, 25, 11));
    EXPECT_THAT(TakeActions(), ElementsAre("started"));
    // The first-time explanation is still due, and shows the running challenge.
    EXPECT_TRUE(weekly().HandlePopup());

    Play(3);
    // The first level counts 3 although SetUp() gives a weight to 2 alone; the second level below
    // counts 2.
    EXPECT_EQ(weekly().levelGeneretedItems, 3);
    EXPECT_EQ(saved().tierItemsCollected, 3);
    // A lost level adds nothing: the 2 picked items are dropped and the tier stays at 3.
    Play(2, false);
    EXPECT_EQ(weekly().levelItemsCollected, 0);
    EXPECT_EQ(saved().tierItemsCollected, 3);
    EXPECT_EQ(weekly().levelGeneretedItems, 2);

    Relaunch();
    EXPECT_EQ(saved().tierItemsCollected, 3);
    EXPECT_TRUE(weekly().IsChallengeActive());
}

TEST_F(WeeklyChallengeTest, TiersClaimOneByOneAndCarryTheSurplusButTheLastDropsIt)
{
    weekly().HandlePopup();
    Take("challenge");
    const int coins = Profile::instance().player().coins;
    saved().tierItemsCollected = 13; // of 5, then 8
    ASSERT_TRUE(weekly().IsTierFull());
    weekly().OnTierRewardCollected();
    EXPECT_EQ(saved().currentTier, 1);
    // 13 - 5 = 8 carries over and is exactly the second tier's goal, so the next claim leaves 0.
    EXPECT_EQ(saved().tierItemsCollected, 8);
    EXPECT_EQ(weekly().levelItemsCollected, 8);
    weekly().OnTierRewardCollected();
    EXPECT_EQ(saved().tierItemsCollected, 0);
    EXPECT_EQ(Profile::instance().player().coins, coins + 25);
    EXPECT_THAT(TakeActions(), ElementsAre("tier1", "tier2"));

    saved().currentTier = weekly().tierCount() - 1;
    saved().tierItemsCollected = 55;
    // The last claim has no tier to carry to, so it zeroes the count and the challenge is no
    // longer active.
    weekly().OnTierRewardCollected();
    EXPECT_EQ(saved().tierItemsCollected, 0);
    EXPECT_TRUE(TakeActions().empty());
    EXPECT_FALSE(weekly().IsChallengeActive());
}

TEST_F(WeeklyChallengeTest, DoubleItemsCountTwiceForTheirTimeAndANewChallengeEndsThem)
{
    weekly().HandlePopup();
    weekly().GiveDoubleItemsReward(60);
    // The second hour is added to the end of the first, not counted afresh from now.
    weekly().GiveDoubleItemsReward(60);
    EXPECT_EQ(saved().doubleItemsEndDate, m_now.AddMinutes(120));
    Play(2);
    EXPECT_EQ(saved().tierItemsCollected, 4);

    m_now = {2026, 12, 25, 11};
    // Ends the challenge now that its end time has come; HandlePopup() can then start the next.
    weekly().OnLevelItemsCollectedAnimComplete();
    EXPECT_TRUE(saved().currentChallengeId.empty());
    ASSERT_TRUE(weekly().HandlePopup());
    EXPECT_EQ(saved().currentChallengeId, "crystalCave");
    // The old bonus ran out at 14:00 on the 19th; the new challenge also clears its date to MIN.
    EXPECT_EQ(saved().doubleItemsEndDate, DateTime::MIN);
    EXPECT_FALSE(weekly().IsDoubleItems());
}

TEST_F(WeeklyChallengeTest, AFullTierAtTheEndIsStillClaimedAndOnlyThenTheChallengeEnds)
{
    weekly().HandlePopup();
    saved().tierItemsCollected = 6;
    Profile::Save();
    m_now = {2026, 12, 25, 12};
    // 6 items fill the first tier of 5, and an unclaimed full tier holds the challenge past its
    // end, across a relaunch too.
    EXPECT_FALSE(weekly().TryEndCurrentEvent());
    ASSERT_TRUE(weekly().IsTierFull());
    Relaunch();
    ASSERT_TRUE(weekly().IsTierFull());
    weekly().OnTierRewardCollected();
    weekly().OnLevelItemsCollectedAnimComplete();
    EXPECT_TRUE(saved().currentChallengeId.empty());
}

TEST_F(WeeklyChallengeTest, ItemsAndGoalsAtTheLargestIntStayThere)
{
    // Two goals at the limit, so their sum, and likewise a finished first tier plus the current
    // count, would overflow an int.
    weekly().LoadRemote(R"({"weeklyItemsTarget": [2147483647, 2147483647]})");
    weekly().HandlePopup();
    EXPECT_EQ(weekly().CalcTotalTiersGoal(), INT32_MAX);
    // The most that a save holds.
    saved().tierItemsCollected = INT32_MAX - 1;
    saved().currentTier = 1;
    EXPECT_EQ(weekly().CalcTotalTierItemsCollected(), INT32_MAX);
    // INT32_MAX - 1 plus 2 would pass the limit, so the count stops there.
    Play(2);
    EXPECT_EQ(saved().tierItemsCollected, INT32_MAX);
}

TEST_F(WeeklyChallengeTest, SwitchedOffItStartsNothingEvenForItsFirstTimeExplanation)
{
    Set("weeklyChallenge.enabled", false);
    EXPECT_FALSE(weekly().HandlePopup());
    EXPECT_TRUE(saved().currentChallengeId.empty());
    EXPECT_FALSE(weekly().IsGoingToShowPopup());
}

TEST_F(WeeklyChallengeTest, OnlyTheFirstRemoteTextOfTargetsCounts)
{
    weekly().LoadRemote(R"({"weeklyItemsTarget": [2, 4]})");
    weekly().LoadRemote(R"({"weeklyItemsTarget": [9, 9, 9]})");
    EXPECT_EQ(weekly().tiers()[0].goalSize, 2);
    EXPECT_EQ(weekly().tiers()[1].goalSize, 4);
    // The first list has two numbers, so the third tier keeps its own goal, 10, and the 9 of the
    // second list isn't taken.
    EXPECT_EQ(weekly().tiers()[2].goalSize, 10);
}

} // namespace
} // namespace rummage
