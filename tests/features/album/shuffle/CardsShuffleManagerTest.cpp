/*
 * Runs the card event's manager inside a launched level and checks it through three outlets: its
 * status, the entry it keeps in the save and the reports it sends. Time moves when a test writes
 * m_now, and the manager notices at the next CheckEvent or Step. The saved entry is shared state,
 * so tests jump to a situation by writing fields such as runningCount and currentStep directly,
 * then call the manager as the screen would. A runningCount of 2 is how they leave the tutorial
 * run, which has its own poison and price rules.
 */
#include "tests/features/album/shuffle/CardsShuffleFixture.h"

#include "economy/EconomyHooks.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Status = CardsShuffleStatus;
using testing::ElementsAre;

class CardsShuffleManagerTest : public CardsShuffleFixture { };

// The clock goes through three periods: the built-in holiday event, the remote event of January
// and the time after both. One CheckEvent is enough to leave the ended event and start the next
// one.
TEST_F(CardsShuffleManagerTest, TheFirstCoveringScheduleStartsAndTheRemoteOneFollowsWhenItEnds)
{
    ASSERT_EQ(shuffle().status(), Status::ACTIVE);
    EXPECT_TRUE(saved().isEventRunning);
    EXPECT_TRUE(saved().isHolidayType);
    EXPECT_EQ(saved().startTime, m_now) << "the moment it was picked up, not the schedule's start";
    EXPECT_EQ(shuffle().GetCurrentScreenName(), "cardsShuffleChristmasScreen");
    EXPECT_EQ(shuffle().currentMaxCardTypes(), CardsShuffleManager::MAX_CARD_TYPES);

    // The size is taken before the remote texts so that the check does not depend on how many
    // schedules are built in.
    const size_t builtIn = shuffle().eventsTimeSchedule().size();
    shuffle().LoadRemote(R"({"startTimeGeneric": "20270110000000", "endTimeGeneric": "20270124235959",
        "eventIdGeneric": "winter", "poisonWeightsGeneric": [5, 100]})");
    // This window covers the whole of 2027, so if it were accepted the list would grow by two and
    // it would compete with the "winter" event.
    shuffle().LoadRemote(R"({"startTimeGeneric": "20270101000000", "endTimeGeneric": "20271231235959"})");
    ASSERT_EQ(shuffle().eventsTimeSchedule().size(), builtIn + 1) << "only the first remote text counts";
    EXPECT_TRUE(shuffle().eventsTimeSchedule().back().isFromRemote);

    // 12 January lies inside the remote window of 10 to 24 January. The start time saved is again
    // the moment of the pickup, not 10 January.
    m_now = DateTime(2027, 1, 12, 12);
    shuffle().CheckEvent();
    EXPECT_FALSE(saved().isHolidayType);
    EXPECT_EQ(saved().eventId, "winter");
    EXPECT_EQ(saved().startTime, m_now);
    EXPECT_EQ(saved().cachedPoisonWeightsGeneric, (std::vector<float>{5, 100}));
    EXPECT_EQ(shuffle().GetCurrentScreenName(), "cardsShuffleGenericScreen");
    EXPECT_EQ(shuffle().currentMaxCardTypes(), CardsShuffleManager::MAX_CARD_TYPES_GENERIC);

    // Past the end of the last remote weight, its last entry stands.
    saved().runningCount = 2;
    // The remote list holds two weights, 5 and 100. Step 20 is far beyond them and uses the 100,
    // which makes the poison certain, so the check does not depend on luck.
    saved().currentStep = 20;
    EXPECT_TRUE(shuffle().DidGetPoison());

    // Two days after the remote window closes no other schedule covers the clock, so CheckEvent
    // clears the running flag. The status is read after a Step.
    m_now = DateTime(2027, 1, 26);
    shuffle().CheckEvent();
    EXPECT_FALSE(saved().isEventRunning);
    Step();
    EXPECT_EQ(shuffle().status(), Status::OVER);
}

TEST_F(CardsShuffleManagerTest, ARunEndsInACooldownUntilTheNextResetHour)
{
    struct Case {
        DateTime lastPlayed;
        DateTime target;
    };
    // The resets fall at 9:00 and 21:00, and the target is strictly later than the last play.
    // Playing at exactly 9:00 therefore waits until 21:00, playing at 20:00 waits a single hour,
    // and playing at 21:30 rolls over to 9:00 of the next day.
    for (const auto& [lastPlayed, target] : {
             Case{DateTime(2026, 12, 20, 8), DateTime(2026, 12, 20, 9)},
             Case{DateTime(2026, 12, 20, 9), DateTime(2026, 12, 20, 21)},
             Case{DateTime(2026, 12, 20, 20), DateTime(2026, 12, 20, 21)},
             Case{DateTime(2026, 12, 20, 21, 30), DateTime(2026, 12, 21, 9)},
         }) {
        saved().lastTimePlayed = lastPlayed;
        EXPECT_EQ(shuffle().GetCooldownResetTarget(), target) << lastPlayed.ToString("HH:mm");
    }

    // The first argument says whether the collected prizes are claimed. This run closes without a
    // claim, and the cooldown follows all the same.
    shuffle().MarkFinishOrClaimCurrentEvent(false, false);
    Step();
    EXPECT_EQ(shuffle().status(), Status::COOLDOWN);
    EXPECT_GT(shuffle().timeRemainingForNextAvailability(), TimeSpan{});
    EXPECT_FALSE(shuffle().IsGoingToShowPopup());

    // The extra hour puts the clock beyond the longest cooldown, whatever hour the run ended at,
    // while the holiday event still covers the date.
    m_now = m_now.AddHours(CardsShuffleManager::MAX_COOLDOWN_DURATION + 1);
    Step();
    EXPECT_EQ(shuffle().status(), Status::ACTIVE);
}

TEST_F(CardsShuffleManagerTest, TheStartPopupWaitsForALevelAndShowsOnceARun)
{
    EXPECT_FALSE(shuffle().HandleStartPopup()) << "no level started since the game started";
    // The popup needs a started level, so the same call that was refused above succeeds after
    // this.
    Start();
    EXPECT_TRUE(shuffle().IsGoingToShowPopup());
    EXPECT_TRUE(shuffle().HandleStartPopup());
    EXPECT_TRUE(saved().showedStartPopup);
    // The first call stored showedStartPopup, and that flag makes the second one return false.
    EXPECT_FALSE(shuffle().HandleStartPopup());
}

// The tutorial's poison is fixed by step, so the whole sequence can be asserted without
// controlling the random draw.
TEST_F(CardsShuffleManagerTest, ATutorialRunCollectsThroughItsFreeContinueAndGrantsWhatItCollected)
{
    ASSERT_TRUE(saved().isInTutorial());
    ASSERT_TRUE(Pick()) << "step 1 never poisons";
    ASSERT_TRUE(Pick()) << "step 2 of the tutorial never poisons";
    ASSERT_FALSE(Pick()) << "step 3 of the tutorial always poisons";
    EXPECT_EQ(shuffle().GetCoinsPriceToContinue(), 0);
    // The continue costs nothing here, so this amount is still the right base for the check after
    // the claim.
    const int before = coins();
    ASSERT_TRUE(shuffle().TryToPayCoinsToContinue());
    EXPECT_TRUE(saved().didBoughtContinue);
    ASSERT_TRUE(Pick()) << "the pick after a continue is safe";
    // The poison left the step at 3. The safe pick then won step 3 and moved on to 4, and it also
    // used up the bought continue.
    EXPECT_EQ(saved().currentStep, 4);
    EXPECT_FALSE(saved().didBoughtContinue);

    // This must be summed before the claim, because closing the run empties rewardsCollected.
    const int won = Collected(Reward::Type::COIN);
    shuffle().MarkFinishOrClaimCurrentEvent(true, false);
    EXPECT_EQ(coins(), before + won);
    EXPECT_EQ(saved().runningCount, 2);
    EXPECT_EQ(saved().currentStep, 1);
    EXPECT_TRUE(saved().rewardsCollected.empty());
    // Step 3 appears three times, as lost, continued and won. The free continue is still reported
    // as "pay", and the claim carries step 4, which was reached but not played.
    const std::vector<Json> reported = Take("cardsShuffle");
    std::vector<std::string> actions;
    for (const Json& report : reported)
        actions.push_back(report["cardsShuffleAction"].asString() + std::to_string(report["cardsShuffleStep"].asInt()));
    EXPECT_THAT(actions, ElementsAre("win1", "win2", "lose3", "pay3", "win3", "quit4"));
}

TEST_F(CardsShuffleManagerTest, LeavingAfterAPaidContinueIsADefeatThatGrantsNothing)
{
    saved().runningCount = 2;
    saved().currentStep = 7;
    // These 40 coins are collected in the run but not yet in the purse, so a wrongly granted
    // defeat would show up as 340 below.
    shuffle().AddToRewardsList(Reward(Reward::Type::COIN, 40));
    saved().didGotPoison = true;
    Profile::instance().player().coins = 500;
    ASSERT_TRUE(shuffle().TryToPayCoinsToContinue());
    // The continue costs 200 at step 7, so 500 becomes 300.
    EXPECT_EQ(coins(), 300) << "the holiday price at step 7";

    shuffle().MarkFinishOrClaimCurrentEvent(!saved().didGotPoison, false);
    EXPECT_EQ(coins(), 300);
    EXPECT_THAT(TakeParameter("cardsShuffle", "cardsShuffleAction"), ElementsAre("pay", "defeat"));

    // The entry is put back into the poisoned state at a dearer step. The price of 400 exceeds the
    // 300 left, and the refusal must leave the purse untouched.
    saved().didGotPoison = true;
    saved().currentStep = 20;
    EXPECT_FALSE(shuffle().TryToPayCoinsToContinue()) << "400 coins at step 20";
    EXPECT_EQ(coins(), 300);
}

// Adding 1000 to INT32_MAX would overflow a signed int. The amount is held at the limit, and the
// prize joins the existing coin entry instead of making a second one.
TEST_F(CardsShuffleManagerTest, APrizeAddedToADamagedSumStopsAtTheLargest)
{
    saved().rewardsCollected = {Reward(Reward::Type::COIN, INT32_MAX)}; // as a damaged save may hold it
    shuffle().AddToRewardsList(Reward(Reward::Type::COIN, 1000));
    ASSERT_EQ(saved().rewardsCollected.size(), 1u);
    EXPECT_EQ(saved().rewardsCollected[0].amount, INT32_MAX);
}

TEST_F(CardsShuffleManagerTest, TheCoinsOfAClaimedRunWaitForTheCoinCounterOnlyWhenSwitchedOn)
{
    // Each pass writes the run's state anew, because the claim at the end of the previous pass
    // reset it.
    for (const bool adjusted : {false, true}) {
        Configure("cardsShuffle.adjustedCoinsAnimation", adjusted);
        saved().runningCount = 2;
        saved().currentStep = 5;
        shuffle().AddToRewardsList(Reward(Reward::Type::COIN, 40));
        shuffle().AddToRewardsList(Reward(Reward::Type::MAGNET, 1));
        shuffle().MarkFinishOrClaimCurrentEvent(true, false);
        // The magnet does not count here. With the switch on the hook answers 40, the coins of
        // this claim, until coinsShown is raised.
        EXPECT_EQ(EconomyHooks::coinsNotYetShown.Call("cardsShuffle"), adjusted ? 40 : 0);
        EconomyHooks::coinsShown();
        EXPECT_EQ(EconomyHooks::coinsNotYetShown.Call("cardsShuffle"), 0);
        EXPECT_EQ(saved().coinsCollectedDuringEvent, 0);
    }
}

TEST_F(CardsShuffleManagerTest, AKillNeitherReplaysAStepForAnotherPrizeNorPaysACompletedRunTwice)
{
    ASSERT_TRUE(Pick());
    const std::vector<Reward> first = saved().rewardsCollected;
    // Relaunch restores the game from the save, so the pick must already have stored both its
    // prize and the next step.
    Relaunch();
    EXPECT_EQ(saved().currentStep, 2);
    ASSERT_EQ(saved().rewardsCollected.size(), first.size());
    EXPECT_EQ(saved().rewardsCollected[0].amount, first[0].amount);

    saved().runningCount = 2;
    saved().currentStep = CardsShuffleManager::MAX_STEPS;
    saved().rewardsCollected = {Reward(Reward::Type::COIN, 300)};
    // Collecting the last step completes the run, and the relaunch comes before anything closes
    // it. The launch then has to pay the 300 and 100 coins plus the grand prize, and close the
    // run.
    shuffle().CollectPrizeAndContinue(Reward(Reward::Type::COIN, 100));
    const int before = coins();
    Relaunch();
    EXPECT_EQ(coins(), before + 400 + CardsShuffleManager::GRAND_PRIZE_COINS_AMOUNT);
    EXPECT_EQ(saved().currentStep, 1);
    EXPECT_EQ(saved().runningCount, 3);
    const std::vector<Json> closed = Take("cardsShuffle");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0]["cardsShuffleAction"].asString(), "complete");
    EXPECT_EQ(closed[0]["cardsShuffleStep"].asInt(), 26);

    // The first relaunch has reset the run to step 1, so a second one finds nothing left to pay.
    Relaunch();
    EXPECT_EQ(coins(), before + 400 + CardsShuffleManager::GRAND_PRIZE_COINS_AMOUNT);
}

TEST_F(CardsShuffleManagerTest, EveryStepDrawsPrizesThatTheScreenCanShowApart)
{
    for (const bool holiday : {true, false}) {
        saved().isHolidayType = holiday;
        for (int step = 1; step <= CardsShuffleManager::MAX_STEPS; ++step) {
            saved().currentStep = step;
            std::vector<Reward> shown;
            // Step 1 is tested with four cards and the later steps with three. Two cards may share
            // a type as long as their amounts differ.
            for (int card = 0; card < (step == 1 ? 4 : 3); ++card) {
                const Reward prize = shuffle().GenerateRewardCurrentStep(shown);
                ASSERT_NE(prize.type, Reward::Type::NONE) << "step " << step;
                for (const Reward& other : shown)
                    EXPECT_FALSE(other.type == prize.type && other.amount == prize.amount) << "step " << step;
                shown.push_back(prize);
            }
            // With every prize of the table shown, the draw still ends, on a repeat.
            for (int more = 0; more < 4; ++more)
                shown.push_back(shuffle().GenerateRewardCurrentStep(shown));
            // By now seven or eight prizes are passed as shown. The draw must still return a real
            // prize instead of searching on for an unused one.
            EXPECT_NE(shuffle().GenerateRewardCurrentStep(shown).type, Reward::Type::NONE);
        }
    }
}

} // namespace
} // namespace rummage
