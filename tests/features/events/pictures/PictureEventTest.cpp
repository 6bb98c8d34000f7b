/*
 * Drives the picture event through its manager in a live level and checks the saved state, the
 * rewards and the analytics reports. A window opens an event, won levels fill three currency
 * balances and a tier counter, full balances buy steps, and three steps finish a main step. Many
 * tests write straight into the saved entry to reach a late or damaged state without playing up to
 * it. Begin() comes first wherever items or steps are needed, because the start popup and the free
 * step unlock them.
 */
#include "backend/cloud/SaveProgressManager.h"
#include "level/board/BoardHooks.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/features/events/pictures/PictureFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

TEST_F(PictureFixture, AWindowStartsAtOnceAndEndsAtItsCheckAfterItsEnd)
{
    EXPECT_EQ(pictures().status(), Status::ACTIVE);
    EXPECT_TRUE(saved().isEventRunning);
    EXPECT_EQ(saved().currentEventId, 0);
    // The picture's ID is the window's last day written day first: 28 December 2026.
    EXPECT_EQ(saved().picID, "28122026");
    EXPECT_EQ(saved().startTime, m_now);
    EXPECT_EQ(saved().rewardsClaimedList.size(), 20u);
    EXPECT_THAT(TakeActions(), ElementsAre("started"));

    // The end passes: within one check the next window's picture, which has a frame's tier, starts.
    m_now = DateTime(2026, 12, 29, 0, 0, 2);
    // Half a second more than the interval makes sure that one periodic check falls due after the
    // clock has jumped.
    RunFor(EventCheck::INTERVAL_SECONDS + 0.5f);
    EXPECT_THAT(TakeActions(), ElementsAre("ended", "started"));
    EXPECT_EQ(saved().currentEventId, 1);
    EXPECT_EQ(pictures().MAX_PROGRESS_GOALS_CURERRENT(), 21);
    // The claim list is sized anew for each picture, one entry for each progress goal, so it grows
    // from 20 to 21 along with the goals.
    EXPECT_EQ(saved().rewardsClaimedList.size(), 21u);
}

TEST_F(PictureFixture, NoWindowIsEnteredInItsLastSixHoursNorWithoutTheClock)
{
    // The launch has already entered this window, so the event is ended first to make a new entry
    // possible.
    pictures().EndCurrentEvent();
    // The window ends at 23:59:59, which leaves 5:59:58 here and is too short. At 17:59 below,
    // 6:00:59 remain, so there only the missing clock can hold the event back.
    m_now = DateTime(2026, 12, 28, 18, 0, 1);
    pictures().CheckEvent();
    EXPECT_FALSE(saved().isEventRunning);
    m_now = DateTime(2026, 12, 28, 17, 59);
    m_isClockReady = false;
    pictures().CheckEvent();
    Step();
    EXPECT_EQ(pictures().status(), Status::OFFLINE);
    EXPECT_FALSE(saved().isEventRunning);
    m_isClockReady = true;
    // No explicit check is made this time: once the clock is back, the periodic one has to enter
    // the window by itself.
    RunFor(EventCheck::INTERVAL_SECONDS + 0.5f);
    EXPECT_TRUE(saved().isEventRunning);
    EXPECT_EQ(saved().endTime, DateTime(2026, 12, 28, 23, 59, 59));
}

TEST_F(PictureFixture, PricesRoundToTheNearestEvenTenAndAMissingMultiplierMakesThemFree)
{
    // Main step 2 costs 10 a step before its multiplier.
    const struct {
        // The halves show the rounding: 10 × 2.5 = 25 is 2.5 tens and goes down to 20, while 10 ×
        // 3.5 = 35 goes up to 40. 45 and 55 likewise give 40 and 60, the even neighbour each time.
        float multiplier;
        int price;
    } cases[] = {{2.5f, 20}, {3.5f, 40}, {4.5f, 40}, {5.5f, 60}, {1, 10}};
    for (const auto& [multiplier, price] : cases) {
        Configure("pictureEvent.targetItemsCountMultiplier1", multiplier);
        EXPECT_EQ(pictures().GetCurrencyPriceForStep(1), price) << multiplier;
    }
    // An empty value takes the multiplier away. Step 3 belongs to the same main step as step 1, so
    // its price drops to 0 too.
    Configure("pictureEvent.targetItemsCountMultiplier1", Json());
    EXPECT_EQ(pictures().GetCurrencyPriceForStep(3), 0);

    // Main step 4 (base 20) after a quick start costs more, after a slow one from main step 5 on half.
    Configure("pictureEvent.targetItemsManipulationEnabled", true);
    // Base 20 × 5 gives 100 before the speed factor, so the expected prices of main step 4 can be
    // read as percentages.
    Configure("pictureEvent.targetItemsCountMultiplier3", 5);
    Configure("pictureEvent.targetItemsCountMultiplier4", 1);
    // 3999 and 4000 lie on either side of a limit, and 4000 already counts as the slower band.
    // There 100 × 1.15 is 115, halfway between two tens, and the even one makes it 120. The value
    // -1 gives the same result as the ordinary pace of 8000.
    const struct {
        int minutes;
        int mainStep4;
        float mainStep5;
    } speeds[] = {{3999, 130, 1.3f}, {4000, 120, 1.15f}, {8000, 100, 1}, {15000, 100, 0.5f}, {-1, 100, 1}};
    for (const auto& [minutes, mainStep4, mainStep5] : speeds) {
        saved().minutesToDoneTier2 = minutes;
        // The two calls count differently: 7 is the index of a single step, the first of main step
        // 4, while the 5 below is a main step's number.
        EXPECT_EQ(pictures().GetCurrencyPriceForStep(7), mainStep4) << minutes;
        EXPECT_FLOAT_EQ(pictures().GetTargetMultiplierTier3To5(5), mainStep5) << minutes;
    }
}

TEST_F(PictureFixture, AFullBalanceBuysItsStepAndTheMainStepsLastDropsTheSurplus)
{
    Begin();
    EXPECT_EQ(saved().currentMainStep, 2);
    // -1 means that no step can be bought; 0 would be a valid step index.
    EXPECT_EQ(pictures().IsAnyStepReadyToBuy(), -1);
    saved().currency1 = 9;
    EXPECT_FALSE(pictures().TryToBuyStep(1));
    EXPECT_FALSE(saved().stepsDone[1]);
    // Each balance now reaches the price of 10, with 2 and 7 to spare in the first and the third.
    // All three steps are affordable, and the lowest index is the one returned.
    saved().currency1 = 12;
    saved().currency2 = 10;
    saved().currency3 = 17;
    EXPECT_EQ(pictures().IsAnyStepReadyToBuy(), 1);
    // Throws away the reports made so far, so that the list below holds those of these three
    // purchases only.
    TakeActions();
    // The steps are bought out of order, 1, 3, 2: what closes the main step is that all three are
    // done, not that the last index is bought.
    ASSERT_TRUE(pictures().TryToBuyStep(1));
    ASSERT_TRUE(pictures().TryToBuyStep(3));
    EXPECT_EQ(saved().currency1, 12); // a price is a target, not a cost
    ASSERT_TRUE(pictures().TryToBuyStep(2));
    EXPECT_THAT(TakeActions(), ElementsAre("item", "item", "item", "tier1"));
    EXPECT_EQ(saved().currentMainStep, 3);
    // The surplus of 2 and 7 is lost, so the next main step starts from empty balances.
    EXPECT_EQ(saved().currency1 + saved().currency2 + saved().currency3, 0);

    // Main step 3 done while the clock is lost counts as an ordinary pace.
    saved().currency1 = saved().currency2 = saved().currency3 = 10;
    m_isClockReady = false;
    for (const int step : {4, 5, 6})
        ASSERT_TRUE(pictures().TryToBuyStep(step));
    EXPECT_EQ(saved().minutesToDoneTier2, 8000);
    // Main steps 4 to 8 remain. Each has three steps at one price, one for each currency, so the
    // need is 3 × 140 = 420 with nothing left in the balances.
    EXPECT_EQ(pictures().HowMuchMoreCurrencyNeeded(), 3 * (20 + 20 + 30 + 30 + 40));
}

TEST_F(PictureFixture, AWonLevelCarriesItsItemsIntoTheBalancesAndTheTiers)
{
    EXPECT_TRUE(pictures().ItemsForNextBoard().empty()); // nothing before the start popup and the free step
    Begin();
    // Held by reference because the counter goes on changing; it is read only after the win.
    const int& collected = Times(Manager::OnPictureItemsCollected);
    Start();
    Pick("pictureBrick");
    Pick("pictureBrick");
    Pick("pictureFlower");
    RunFor(1);
    // Until the level is won the three items exist only in this counter. The win then moves them
    // into the balances, two bricks to the first and one flower to the third.
    EXPECT_EQ(pictures().collectedInLevel(), 3);
    Win();
    EXPECT_EQ(saved().currency1, 2);
    EXPECT_EQ(saved().currency3, 1);
    EXPECT_EQ(saved().progressTierCurrencyCollected, 3);
    EXPECT_EQ(saved().totalItemsCollected, 3);
    // The event is raised once for the whole level, not once for each item.
    EXPECT_EQ(collected, 1);

    // A level that is lost adds nothing; the next start forgets its items.
    Start();
    Pick("picturePaint");
    RunFor(1);
    // The level goes away without a win, so the picked paint must reach neither the balance nor
    // the next level's counter.
    level->Clear();
    Start();
    EXPECT_EQ(pictures().collectedInLevel(), 0);
    EXPECT_EQ(saved().currency2, 0);
}

TEST_F(PictureFixture, ABalanceAtTheLargestIntStaysThereInTheReportOfAWonLevel)
{
    Begin();
    // Past the first main step, which reports nothing.
    saved().currentMainStep = 2;
    // The report of a won level adds the level's items to the balance. One brick on top of
    // INT32_MAX would overflow a signed int, so the sum has to stop at the limit.
    saved().currency1 = INT32_MAX;
    Start();
    Pick("pictureBrick");
    RunFor(1);
    const Json reported = pictures().GetLevelEndedAnalyticsParams(*level, true)["picTierCollected"];
    // The member holds JSON written out as a string, so it takes a second parse to reach its
    // numbers.
    EXPECT_EQ(Json::Parse(reported.asString())["item1"], INT32_MAX);
}

TEST_F(PictureFixture, BoardsCarryItemsOfTheMainStepUntilTheirCurrencyIsFull)
{
    Begin();
    for (int count = 0; count < 20; ++count) {
        // An empty answer passes here as well: a board may carry nothing, but what it carries must
        // belong to main step 2.
        for (const std::string& id : pictures().ItemsForNextBoard())
            EXPECT_THAT(id, testing::AnyOf("pictureBrick", "picturePaint", "pictureFlower"));
    }
    // 10 is the full price of each step. Nothing has been bought yet, but a full balance alone is
    // enough to stop its items.
    saved().currency1 = saved().currency2 = saved().currency3 = 10;
    for (int count = 0; count < 20; ++count)
        EXPECT_TRUE(pictures().ItemsForNextBoard().empty());
}

TEST_F(PictureFixture, TiersCarryTheSurplusAndTheFinalChestRepeats)
{
    Begin();
    saved().progressTierCurrencyCollected = 7;
    pictures().ProceedToNextProgressTier();
    EXPECT_EQ(saved().currentProgressTier, 1);
    EXPECT_EQ(saved().progressTierCurrencyCollected, 2); // 7 less the first goal of 5

    // The shipped two repeats: three final chests in all.
    saved().currentProgressTier = 22;
    // Tier 20 is the first final chest and each tier beyond it adds one, so tier 22 gives 22 - 20
    // + 1 = 3. That is the first chest and both repeats, after which the event takes no more
    // items.
    EXPECT_EQ(pictures().GetCalculatedClaimableAmountLastProgressReward(), 3);
    EXPECT_FALSE(pictures().CanContinueProgresRewards());
    EXPECT_FALSE(pictures().CanCollectItems());
    // The largest int is a marker, not a number to count up to. Adding the first chest to it would
    // overflow.
    saved().additionalTimesRepeatLastReward = INT32_MAX;
    EXPECT_TRUE(pictures().CanContinueProgresRewards()) << "repeats without end";
    saved().additionalTimesRepeatLastReward = 2;
    // The three final chests and the 19 ordinary tiers before them, none of which has been
    // claimed.
    EXPECT_EQ(pictures().ClaimableRewardsCount(), 3 + 19);
    EXPECT_EQ(pictures().GetProgressGoalForTier(25), 40);
    EXPECT_FALSE(pictures().GetProgressRewards("20").empty());
}

TEST_F(PictureFixture, AnEndedEventsUnclaimedRewardsOutliveARestartUntilGranted)
{
    Begin();
    saved().currentProgressTier = 3;
    // The list is indexed from 0, so entry 1 marks tier 2 as claimed and leaves tiers 1 and 3
    // open.
    saved().rewardsClaimedList[1] = 1;
    pictures().EndCurrentEvent();
    EXPECT_EQ(saved().currentProgressTier, 0);
    ASSERT_TRUE(pictures().IsGoingToGiveRemainingRewards());
    // Tiers 1 and 3: 25 coins, and 40 coins with an undo.
    const int coinsBefore = Profile::instance().player().coins;

    // The restart comes before the claim to prove that the open rewards were saved when the event
    // ended, although its tier is already back at 0.
    Relaunch();
    ASSERT_TRUE(pictures().IsGoingToGiveRemainingRewards());
    const std::vector<Reward> given = pictures().ClaimRemainingRewards();
    // The two coin rewards arrive merged into one of 25 + 40 = 65.
    EXPECT_EQ(std::ranges::count(given, Reward::Type::COIN, &Reward::type), 1);
    EXPECT_EQ(Profile::instance().player().coins, coinsBefore + 65);
    // A second restart shows that the claim was saved too; otherwise the same coins could be
    // granted again.
    Relaunch();
    EXPECT_FALSE(pictures().IsGoingToGiveRemainingRewards());
    EXPECT_EQ(Profile::instance().player().coins, coinsBefore + 65);
}

TEST_F(PictureFixture, ADamagedTierLeavesNoMoreFinalChestsThanTheEventRepeats)
{
    Begin();
    // Without a cap this tier would stand for about two billion final chests to be turned into
    // rewards when the event ends. The test passes if ending the event finishes and leaves
    // something to give.
    saved().currentProgressTier = INT32_MAX;
    pictures().EndCurrentEvent();
    EXPECT_TRUE(pictures().IsGoingToGiveRemainingRewards());
}

TEST_F(PictureFixture, ADamagedTierOrClaimCountLeavesNoLessThanNoFinalChest)
{
    Begin();
    // Subtracting 20 goals from INT32_MIN would overflow, so the count has to be held at 0 before
    // that.
    saved().currentProgressTier = INT32_MIN;
    EXPECT_EQ(pictures().GetCalculatedClaimableAmountLastProgressReward(), 0);
    EXPECT_EQ(pictures().ClaimableRewardsCount(), 0);
    saved().currentProgressTier = 22;
    // The last entry counts the final chests already claimed. A negative count is taken as none;
    // subtracting it would add chests.
    saved().rewardsClaimedList.back() = INT32_MIN;
    EXPECT_EQ(pictures().GetCalculatedClaimableAmountLastProgressReward(), 3);
    saved().currentProgressTier = INT32_MAX;
    // The terms add up to exactly INT32_MAX, and in this order no partial sum leaves the range of
    // int.
    EXPECT_EQ(pictures().ClaimableRewardsCount(), INT32_MAX - 20 + 1 + 19);
}

TEST_F(PictureFixture, ACloudRestoreReadsTheRestoredEventsPicture)
{
    // This changes the saved number only; the manager still holds the first picture's properties
    // until the sync event makes it read them again.
    saved().currentEventId = 1; // as a restored profile would hold it
    SaveProgressManager::OnSyncFinished.Raise(true, SaveProgressManager::SyncResult{.isDataRestored = true});
    EXPECT_EQ(pictures().properties()->avatarFrameIdReward, 7);
    EXPECT_EQ(pictures().MAX_PROGRESS_GOALS_CURERRENT(), 21);
}

TEST_F(PictureFixture, AStepsReportCountsTheMainStepsBoughtStepsAndItsTierCarriesTheSpeedMultiplier)
{
    Begin();
    Configure("pictureEvent.targetItemsManipulationEnabled", true);
    saved().currentMainStep = 3;
    saved().minutesToDoneTier2 = 0;
    saved().currency1 = saved().currency2 = saved().currency3 = 100;
    // Empties the report queue, so that the two purchases below account for all the reports
    // counted.
    Take("pictureEvent");
    ASSERT_TRUE(pictures().TryToBuyStep(4));
    ASSERT_TRUE(pictures().TryToBuyStep(5));
    std::vector<Json> reports = Take("pictureEvent");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]["challengeAction"].asString(), "item");
    EXPECT_EQ(reports[1]["challengeActionNum"].asInt(), 5); // (4 - 1) + two bought
    // Item numbers start again in each main step: steps 4, 5 and 6 are items 1, 2 and 3.
    EXPECT_EQ(reports[1]["picItemCollect"].asString(), "item2");
    // The reported tier is one less than the main step, here 3 - 1.
    EXPECT_EQ(reports[1]["picTier"].asInt(), 2);

    ASSERT_TRUE(pictures().TryToBuyStep(6));
    reports = Take("pictureEvent");
    // The last purchase sends two reports, its own item first and then the finished tier, which
    // carries no step number.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]["challengeAction"].asString(), "tier2");
    EXPECT_TRUE(reports[1]["challengeActionNum"].isMissing());
    // Taken before the main step moves on: main step 3 has no speed multiplier yet.
    EXPECT_FLOAT_EQ(reports[1]["targetMultiplier"].asFloat(), 1);
    EXPECT_EQ(reports[1]["pictureSegmentation"].asString(), "Normal");
}

TEST_F(PictureFixture, TheDifficultyFollowsTheHoursWhenATierIsReachedAndOverlapsResolveToTheHardest)
{
    Begin();
    Configure("pictureEvent.difficultyStepsConfig",
        R"([{"milestone": 2, "difficultyLevel": 4, "minHours": 0, "maxHours": 24},
            {"milestone": 2, "difficultyLevel": 1, "minHours": 25, "maxHours": 72},
            {"milestone": 3, "difficultyLevel": 4, "minHours": 0, "maxHours": 100},
            {"milestone": 3, "difficultyLevel": 2, "minHours": 50, "maxHours": 100}])");
    // Enough to pay the goals of all three tiers, since each move to the next tier takes its goal
    // out of this amount.
    saved().progressTierCurrencyCollected = 1000;
    const DateTime start = saved().startTime;
    const struct {
        double hours;
        // A lower number is harder. At 60 hours tier 3 matches both 0–100 with level 4 and 50–100
        // with level 2, and 2 wins.
        int difficulty;
    } tiers[] = {{1, 3}, {24.5, 3}, {60, 2}}; // tier 1 has no steps; 24.5 hours fall between those of tier 2
    for (const auto& [hours, difficulty] : tiers) {
        m_now = start + TimeSpan::FromHours(hours);
        pictures().ProceedToNextProgressTier();
        EXPECT_EQ(saved().currentDifficultyLevel, difficulty) << saved().currentProgressTier;
    }
}

TEST_F(PictureFixture, TheLevelReportsCarryTheMainStepAndTheDifficulty)
{
    Begin();
    Start();
    Pick("picturePaint");
    RunFor(1);
    // The level is not won yet, so the balances are still 0. The won report adds the level's one
    // paint to them in advance, and the lost report below leaves it out.
    const Json ended = pictures().GetLevelEndedAnalyticsParams(*level, true);
    EXPECT_EQ(ended["picTier"].asInt(), 1);
    EXPECT_EQ(ended["picItemLevel"].asString(), R"({"item1":0,"item2":1,"item3":0})");
    EXPECT_EQ(ended["picTierCollected"].asString(), R"({"item1":0,"item2":1,"item3":0})");
    EXPECT_EQ(ended["pictureSegmentation"].asString(), "Normal");
    EXPECT_EQ(pictures().GetLevelEndedAnalyticsParams(*level, false)["picTierCollected"].asString(),
        R"({"item1":0,"item2":0,"item3":0})");
}

TEST_F(PictureFixture, ADifficultyOutsideItsRangeLeavesTheSegmentOutOfTheLevelReports)
{
    Begin();
    Start();
    // Only 1 to 4 have a segment name. 0 and 5 test the edges of that range, and the two extremes
    // any arithmetic done on the value before it is checked.
    const struct {
        int difficulty;
        const char* segment; // none when null
    } cases[]
        = {{INT32_MIN, nullptr}, {0, nullptr}, {1, "Extra Hard"}, {4, "Easy"}, {5, nullptr}, {INT32_MAX, nullptr}};
    for (const auto& [difficulty, segment] : cases) {
        saved().currentDifficultyLevel = difficulty; // as a damaged save may hold it
        for (const Json& report : {pictures().GetLevelStartedAnalyticsParams(*level),
                 pictures().GetLevelEndedAnalyticsParams(*level, true)}) {
            if (segment)
                EXPECT_EQ(report["pictureSegmentation"].asString(), segment) << difficulty;
            else
                EXPECT_TRUE(report["pictureSegmentation"].isMissing()) << difficulty;
        }
    }
}

} // namespace
} // namespace rummage
