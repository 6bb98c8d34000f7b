/*
 * Exercises an event in which a global sum from the server and a personal sum from won levels
 * together decide a tier, a chest and their rewards. The fixture sets the event's window and
 * level, then drives the manager by moving the clock, running frames and handing it sums. Table
 * tests set the sums and read the thresholds straight back, while the flow tests go through the
 * start in order: a high enough level, a received sum, then the start popup. Results are read
 * mostly from the saved profile entry, which the manager and the tests share.
 */
#include "economy/rewards/RewardManager.h"
#include "features/events/holiday/HolidayEventsFeature.h"
#include "features/events/holiday/HolidayItemCount.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "profile/events/ProfileHolidayEvents.h"
#include "tests/features/FeatureFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace rummage {
namespace {

using Manager = CommunityCollectionManager;
using Status = Manager::Status;

class CommunityCollectionTest : public FeatureFixture {
protected:
    // The settings go in before the base set-up so that they are in place for whatever it starts.
    // The saved level is not raised here, so a test that wants a running event must raise it
    // itself.
    void SetUp() override
    {
        Set("communityCollection.enabled", true);
        Set("communityCollection.minimumLevel", 3);
        Set("communityCollection.startTime", "2026-12-10");
        Set("communityCollection.endTime", "2027-01-10 00:00");
        FeatureFixture::SetUp();
    }

    void InstallFeatures() override { InstallHolidayEvents(scene()); }

    static Manager& Collection() { return Manager::instance(); }
    static ProfileCommunityCollection& Saved() { return Profile::instance().communityCollection(); }

    /// A sum from the server, and the frame that reads it.
    void Receive(int sum)
    {
        Collection().setCurrentGlobalCurrency(sum);
        Step();
    }
};

TEST_F(CommunityCollectionTest, TiersChestsAndRewardIdsFollowTheTables)
{
    struct GlobalCase {
        int sum;
        int tier;
    };
    // Thresholds are inclusive: 8'999'999 is still tier 0 and 9'000'000 is tier 1. The tier stops
    // at 7, so 400'000'000 gives the same as 100'000'000. The argument false asks for the tier of
    // the live sum.
    for (const GlobalCase c : {GlobalCase{0, 0}, {8'999'999, 0}, {9'000'000, 1}, {17'999'999, 1}, {18'000'000, 2},
             {99'999'999, 6}, {100'000'000, 7}, {400'000'000, 7}}) {
        Collection().setCurrentGlobalCurrency(c.sum);
        EXPECT_EQ(Collection().GetTierByGlobalCurrency(false), c.tier) << c.sum;
    }

    struct ChestCase {
        int savedSum;
        int personal;
        int chest;
    };
    // The thresholds are the saved tier's, whatever the live sum.
    Collection().setCurrentGlobalCurrency(0);
    // Chests count from 1 and their limits grow with the saved tier. At a saved sum of 0 the fifth
    // chest takes 100, so 99 gives 4; at 81'000'000 it takes 180, so 179 gives 4. Past the last
    // limit the chest stays at 5.
    for (const ChestCase c : {ChestCase{0, 0, 1}, {0, 4, 1}, {0, 5, 2}, {0, 99, 4}, {0, 100, 5}, {0, 5000, 5},
             {81'000'000, 179, 4}, {81'000'000, 180, 5}, {100'000'000, 180, 5}}) {
        Saved().globalCurrency = c.savedSum;
        Saved().personalCurrency = c.personal;
        // The last seen personal sum is kept equal to the present one, so both values of the flag
        // have to give the same chest.
        Saved().lastPersonalCurrency = c.personal;
        EXPECT_EQ(Collection().GetPersonalChestTierByPersonalCurrency(false), c.chest)
            << c.savedSum << " " << c.personal;
        EXPECT_EQ(Collection().GetPersonalChestTierByPersonalCurrency(true), c.chest);
    }

    EXPECT_EQ(Manager::RewardId(7, 5), "communityCollectionPrizeTier07Chest5");
    EXPECT_STREQ(Manager::RankName(1), "beginner");
    EXPECT_STREQ(Manager::RankName(5), "diamond");
    EXPECT_STREQ(Manager::RankName(0), "none");
    // Reward ids are built from numbers, with the tier padded to two digits, so a missing table
    // entry would show only at run time. The loops look up each pair of tier and chest.
    for (int tier = 1; tier <= Manager::MAX_TIERS; ++tier)
        for (int chest = 1; chest <= Manager::MAX_PERSONAL_TIERS; ++chest)
            EXPECT_FALSE(RewardManager::instance().GetRewards(Manager::RewardId(tier, chest)).empty())
                << Manager::RewardId(tier, chest);
}

TEST_F(CommunityCollectionTest, ProgressIsTheShareOfTheNextThresholdAndOfTheLiveTier)
{
    Saved().globalCurrency = 0;
    Saved().personalCurrency = 15;
    // The share is taken from zero and not from the chest already reached: 15 is past 5 and on its
    // way to 25, which gives 15 / 25 = 0.6. Past the last limit it stays at 1, and a saved sum at
    // the last tier gives 0 whatever the personal sum.
    EXPECT_FLOAT_EQ(Collection().PersonalProgressPrecent(), 15.f / 25);
    Saved().personalCurrency = 300;
    EXPECT_FLOAT_EQ(Collection().PersonalProgressPrecent(), 1);
    Saved().globalCurrency = 100'000'000;
    EXPECT_FLOAT_EQ(Collection().PersonalProgressPrecent(), 0);

    // Global progress is measured inside the live tier: 13'500'000 lies halfway between 9'000'000
    // and 18'000'000, so (13.5 - 9) / (18 - 9) = 0.5. The last tier has no next threshold and
    // gives 0.
    Collection().setCurrentGlobalCurrency(9'000'000 + 4'500'000);
    EXPECT_FLOAT_EQ(Collection().GlobalProgressPrecent(), 0.5f);
    Collection().setCurrentGlobalCurrency(100'000'000);
    EXPECT_FLOAT_EQ(Collection().GlobalProgressPrecent(), 0);
}

TEST_F(CommunityCollectionTest, ABoardsItemsAreDrawnByWeightScaledAndRoundedHalfToEven)
{
    struct Case {
        std::vector<float> weights;
        float multiplier;
        std::set<int> drawn;
    };
    // A weight's index is the count it stands for, so {0, 0, 0, 1} can only draw 3. Scaled by 1.5
    // that is 4.5, which rounds to the even 4, while 1 x 1.5 = 1.5 rounds to 2 and 5 x 0.5 = 2.5
    // rounds to 2. No weights give 0, and 3 x 4e9 is held at the largest int.
    const Case cases[] = {
        {{}, 1.5f, {0}},
        {{0, 0, 0, 1}, 1.5f, {4}},
        {{0, 1}, 1.5f, {2}},
        {{0, 0, 0, 0, 0, 1}, 0.5f, {2}},
        {{0, 0, 0, 1}, 0, {0}},
        {{0, 1, 0, 1}, 1, {1, 3}},
        // A remote multiplier far too large.
        {{0, 0, 0, 1}, 4e9f, {INT32_MAX}},
    };
    for (const Case& c : cases) {
        std::set<int> drawn;
        // Draws are random, so the set of results is compared. With two equal weights, 200 draws
        // practically cannot miss one of them.
        for (int draw = 0; draw < 200; ++draw)
            drawn.insert(DrawHolidayItemCount(c.weights, c.multiplier));
        EXPECT_EQ(drawn, c.drawn) << testing::PrintToString(c.weights) << " x" << c.multiplier;
    }
}

TEST_F(CommunityCollectionTest, AnEventStartsInItsWindowRunsOnceASumCameAndRestsInItsLastWeek)
{
    progress().savedLevel = 5;
    Step();
    EXPECT_TRUE(Saved().isEventRunning);
    // The id matches the end date, 10 January 2027, written as day, month and year.
    EXPECT_EQ(Saved().analyticsID, "10012027");
    EXPECT_THAT(TakeParameter("community", "challengeAction"), testing::ElementsAre("started"));
    EXPECT_EQ(Collection().status(), Status::OFFLINE) << "no sum yet";

    Receive(0);
    EXPECT_EQ(Collection().status(), Status::ACTIVE);
    // The time counts down to 3 January, seven days before the configured end, because collecting
    // stops when the last week begins.
    EXPECT_EQ(Collection().timeRemaining(), DateTime(2027, 1, 3) - m_now);
    EXPECT_FALSE(Collection().CanCollectItems()) << "before the start popup";
    // The popup answers true once; that first call is also what allows items to be collected.
    EXPECT_TRUE(Collection().HandleStartPopup());
    EXPECT_FALSE(Collection().HandleStartPopup());
    EXPECT_TRUE(Collection().CanCollectItems());

    m_now = DateTime(2027, 1, 3, 0, 0, 1);
    RunFor(EventCheck::INTERVAL_SECONDS);
    EXPECT_EQ(Collection().status(), Status::DONE);
    EXPECT_EQ(Collection().timeRemaining(), TimeSpan::ZERO);

    // DONE turns into OVER after the player has come in during the last week; the flag is set by
    // hand to stand for that visit.
    Saved().didEnterInGraceTime = true;
    Step();
    EXPECT_EQ(Collection().status(), Status::OVER);

    // The first check after the end forgets the event, and none starts outside the window.
    Saved().personalCurrency = 40;
    m_now = DateTime(2027, 1, 10, 0, 0, 1);
    RunFor(EventCheck::INTERVAL_SECONDS);
    EXPECT_THAT(TakeParameter("community", "challengeAction"), testing::ElementsAre("ended"));
    EXPECT_FALSE(Saved().isEventRunning);
    EXPECT_EQ(Saved().personalCurrency, 0);
    EXPECT_EQ(Collection().status(), Status::OVER);
}

TEST_F(CommunityCollectionTest, StaysLockedBelowItsLevelAndOfflineWithoutTheClock)
{
    Step();
    EXPECT_EQ(Collection().status(), Status::LOCKED);
    EXPECT_TRUE(Collection().shouldShowButtonLocked());
    EXPECT_FALSE(Collection().TryToUnlock());

    // A saved level of 2 satisfies a minimum of 3, so the level compared is the one after the
    // saved level.
    progress().savedLevel = 2;
    m_isClockReady = false;
    // The counter is held by reference, so it shows calls made after this line.
    const int& unlocked = Times(Collection().OnUnlocked);
    EXPECT_TRUE(Collection().TryToUnlock());
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Collection().status(), Status::OFFLINE);
    Receive(5);
    EXPECT_EQ(Collection().status(), Status::OFFLINE) << "no clock, no event";
    EXPECT_FALSE(Collection().HandleMoveToScreen());
}

TEST_F(CommunityCollectionTest, ItemsOfAWonLevelAreCreditedButNotInTheLastWeek)
{
    progress().savedLevel = 5;
    Receive(100);
    ASSERT_TRUE(Collection().HandleStartPopup());

    Start();
    Collection().OnItemCollect();
    Collection().OnItemCollect();
    Win();
    EXPECT_EQ(Saved().personalCurrency, 2);

    Relaunch();
    EXPECT_EQ(Saved().personalCurrency, 2) << "saved";
    Receive(100);
    EXPECT_EQ(Collection().currencyCollectCount(), 0);
    Start();
    EXPECT_EQ(Collection().currencyCollectCount(), 0);
    // The last week begins in the middle of this level. The item is picked after 3 January, and
    // the periodic check has to run before the win so that the status is DONE when the level would
    // be credited.
    m_now = DateTime(2027, 1, 4);
    Collection().OnItemCollect();
    RunFor(EventCheck::INTERVAL_SECONDS);
    ASSERT_EQ(Collection().status(), Status::DONE);
    Win();
    EXPECT_EQ(Saved().personalCurrency, 2);
}

TEST_F(CommunityCollectionTest, TheScreenOpensByItselfOnlyForANewTierOrChestAndAtMostEveryThreeSeconds)
{
    progress().savedLevel = 5;
    Receive(8'999'000);
    // Equal live and saved sums mean equal tiers, which leaves the personal sum as the only thing
    // that can open the screen.
    Saved().globalCurrency = 8'999'000;
    RunFor(Manager::CHECK_MOVE_TO_SCREEN_DURATION + 0.1f);
    EXPECT_FALSE(Collection().HandleMoveToScreen()) << "nothing changed";

    Saved().personalCurrency = 3;
    EXPECT_FALSE(Collection().HandleMoveToScreen()) << "the same chest";
    EXPECT_FALSE(Collection().HandleMoveToScreen()) << "compared a moment ago";
    RunFor(Manager::CHECK_MOVE_TO_SCREEN_DURATION + 0.1f);
    // The wait above lets the next comparison happen. The last seen sum is still 0, the first
    // chest, and 5 reaches the second.
    Saved().personalCurrency = 5;
    EXPECT_TRUE(Collection().HandleMoveToScreen()) << "the second chest";

    // Marking the 5 as seen removes the chest's difference, so only the tier can open the screen
    // now: 9'000'000 live is tier 1 against tier 0 for the saved 8'999'000.
    Saved().lastPersonalCurrency = 5;
    Receive(9'000'000);
    RunFor(Manager::CHECK_MOVE_TO_SCREEN_DURATION + 0.1f);
    EXPECT_TRUE(Collection().HandleMoveToScreen()) << "a tier completed";
}

TEST_F(CommunityCollectionTest, FinishingATierStartsTheNextFromZeroAndReportsIt)
{
    progress().savedLevel = 5;
    Receive(18'500'000);
    // Drops the reports made by the event's start, so that the single report expected below comes
    // from finishing the tier.
    Take("community");
    Saved().personalCurrency = 30;
    Saved().lastPersonalCurrency = 30;
    Collection().FinishGlobalTier();

    const std::vector<Json> reports = Take("community");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["challengeAction"], "tier1");
    // The report carries the 30 collected before the reset, so it must be built before the
    // personal sum goes back to 0.
    EXPECT_EQ(reports[0]["communityUserTierCollected"], 30);
    EXPECT_EQ(reports[0]["communityUserTierTarget"], R"({"bronze":0,"silver":5,"gold":25})");
    EXPECT_EQ(reports[0]["communityRank"], "silver");
    EXPECT_TRUE(Collection().didFinishedGlobalTier);
    EXPECT_EQ(Saved().personalCurrency, 0);
    // The live sum becomes the saved one, and with it the saved tier: 18'500'000 is past the
    // second threshold of 18'000'000.
    EXPECT_EQ(Saved().globalCurrency, 18'500'000);
    EXPECT_EQ(Collection().GetTierByGlobalCurrency(true), 2);
}

} // namespace
} // namespace rummage
