/*
 * Drives the pinata party through its life on a clock that the tests set: finding the window,
 * starting, earning bats through wins, and ending by time, by switch or by hand. Each test begins
 * with the launch already done, so an event of the window from 18 December is running with 3 bats.
 * The party, the streak and the saved entry are shared singletons, which the tests change directly
 * to reach a state. A new time changes the status only once Step, MoveTo or RefreshStatus lets the
 * party look at it.
 */
#include "tests/features/events/orders/pinata/PinataPartyFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Status = PinataPartyStatus;

class PinataPartyManagerTest : public PinataPartyFixture { };

TEST_F(PinataPartyManagerTest, AWindowRunsFromFridayElevenToMondayElevenAndEndsForThePlayerOnce)
{
    struct Case {
        DateTime now;
        DateTime start;
    };
    const Case cases[] = {
        {DateTime(2026, 12, 19, 12), DateTime(2026, 12, 18, 11)},         // Saturday: the Friday before
        {DateTime(2026, 12, 18, 10, 59), DateTime(2026, 12, 18, 11)},     // Friday before 11:00: today's
        {DateTime(2026, 12, 21, 10, 59, 59), DateTime(2026, 12, 18, 11)}, // Monday before 11:00: still open
        {DateTime(2026, 12, 21, 11), DateTime(2026, 12, 25, 11)},         // Monday at 11:00: the coming Friday
        {DateTime(2026, 12, 23, 9), DateTime(2026, 12, 25, 11)},          // Wednesday
    };
    for (const Case& c : cases) {
        m_now = c.now;
        const TimingData window = party().GetNextEventTiming();
        EXPECT_EQ(window.startTime, c.start) << c.now.ToIso8601();
        EXPECT_EQ(window.endTime, c.start.AddDays(3)) << c.now.ToIso8601();
    }
    // The Saturday that gave the 18th above now gives the 25th, because the stored start marks
    // that window as used up.
    saved().finishedEventStartTime = DateTime(2026, 12, 18, 11);
    m_now = DateTime(2026, 12, 19, 12);
    EXPECT_EQ(party().GetNextEventTiming().startTime, DateTime(2026, 12, 25, 11));
}

TEST_F(PinataPartyManagerTest, AnEventStartsWithTheFirstPinataPaidForAndTheTablesOfItsStart)
{
    ASSERT_EQ(party().status(), Status::ACTIVE);
    EXPECT_EQ(saved().startTime, DateTime(2026, 12, 18, 11));
    // The bats given at the start equal the first cost, 3, so one pinata can be broken before any
    // win.
    EXPECT_EQ(saved().batsCollected, 3);
    EXPECT_EQ(saved().cachedBatsCost, (std::vector<int>{3, 15, 30}));
    EXPECT_EQ(saved().cachedCandyTargets.size(), 12u);
    EXPECT_EQ(TakeParameter("challenge", "challengeAction"), std::vector<std::string>{"started"});

    // Remote tables reach the player only with the next event, and a short one is padded to its length.
    party().LoadRemote(R"({"1": 10, "2": 40})", std::nullopt, "", "not json", std::nullopt);
    // The running event keeps the tables cached at its start: its first target stays 20 although
    // the remote table says 10.
    EXPECT_EQ(saved().cachedCandyTargets.front(), 20);
    const PinataPartyTables next = party().TablesForNextEvent();
    EXPECT_EQ(next.candyTargets, (std::vector<int>{10, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(next.batsCost, (std::vector<int>{3, 15, 30}));
}

TEST_F(PinataPartyManagerTest, WinsInARowGiveMoreBatsUntilALossOrAKillDuringALevel)
{
    // Wins give neither bats nor a streak until the intro is seen, so this has to come first.
    party().setIntroShown();
    std::vector<int> bats;
    for (int win = 0; win < 6; ++win) {
        const int before = saved().batsCollected;
        WinLevel();
        bats.push_back(saved().batsCollected - before);
    }
    // The streak held before a win sets its bats: streak 0 gives 1 and streak 4 gives 8. The
    // streak stops at 4, so the sixth win gives 8 again.
    EXPECT_EQ(bats, (std::vector<int>{1, 2, 3, 5, 8, 8}));
    EXPECT_EQ(rush().currentLevel(), 4);
    EXPECT_EQ(saved().batRushLevel, 4);

    rush().OnLevelLost();
    EXPECT_EQ(rush().currentLevel(), 0);
    const int before = saved().batsCollected;
    WinLevel();
    EXPECT_EQ(saved().batsCollected - before, 1);

    // A run that ends during a level starts the next with no streak.
    Start();
    // Relaunching between Start and a result stands for a kill. The win above had begun a new
    // streak, so the 0 shows that the relaunch dropped it.
    Relaunch();
    EXPECT_EQ(rush().currentLevel(), 0);
}

TEST_F(PinataPartyManagerTest, BatsAndCandiesFromTheMostThatASaveHoldsStopAtTheLargestInt)
{
    party().setIntroShown();
    // One below the limit, the win's single bat lands exactly on it. The 3 added next must
    // saturate, since a plain int sum would overflow.
    saved().batsCollected = INT32_MAX - 1;
    WinLevel();
    EXPECT_EQ(saved().batsCollected, INT32_MAX);
    party().addToWallet(3);
    EXPECT_EQ(saved().batsCollected, INT32_MAX);
    saved().candiesCollected = INT32_MAX - 1;
    party().addToCandyWallet(3);
    EXPECT_EQ(saved().candiesCollected, INT32_MAX);
}

TEST_F(PinataPartyManagerTest, NothingCountsBeforeTheIntroHasBeenSeen)
{
    const int before = saved().batsCollected;
    WinLevel();
    EXPECT_EQ(saved().batsCollected, before);
    EXPECT_EQ(rush().currentLevel(), 0);
}

TEST_F(PinataPartyManagerTest, BatsLeftAtTheEndOpenALastChanceThatTheNextRefreshEnds)
{
    // The 3 starting bats are still unspent one second after the window closes, which is why the
    // event goes to its last chance and not straight to its end.
    MoveTo(DateTime(2026, 12, 21, 11, 0, 1));
    ASSERT_EQ(party().status(), Status::LAST_CHANCE);
    EXPECT_TRUE(saved().mustVisitScreen);
    EXPECT_TRUE(party().isLastChanceActive());

    party().RefreshStatus();
    EXPECT_EQ(party().status(), Status::OVER);
    EXPECT_FALSE(party().hasEvent());
    EXPECT_EQ(saved().finishedEventStartTime, DateTime(2026, 12, 18, 11));
    EXPECT_EQ(TakeParameter("challenge", "challengeAction"), (std::vector<std::string>{"started", "ended"}));

    // Within the same window nothing starts again; the next Friday does.
    m_now = DateTime(2026, 12, 21, 10);
    party().RefreshStatus();
    EXPECT_EQ(party().status(), Status::OVER);
    MoveTo(DateTime(2026, 12, 25, 11, 0, 1));
    EXPECT_EQ(party().status(), Status::ACTIVE);
    EXPECT_EQ(saved().startTime, DateTime(2026, 12, 25, 11));
}

TEST_F(PinataPartyManagerTest, AnEventWithoutBatsEndsAtOnceAndAWeekAwayStartsTheNextInTheSameRefresh)
{
    party().setWalletAmount(0);
    // One move makes two changes: the event without bats ends with no last chance, and as the 26th
    // lies in the window of the 25th, the next begins with 3 new bats.
    MoveTo(DateTime(2026, 12, 26, 12));
    EXPECT_EQ(party().status(), Status::ACTIVE);
    EXPECT_EQ(saved().startTime, DateTime(2026, 12, 25, 11));
    EXPECT_EQ(saved().batsCollected, 3);
    EXPECT_EQ(saved().finishedEventStartTime, DateTime(2026, 12, 18, 11));
    EXPECT_EQ(TakeParameter("challenge", "challengeAction"), (std::vector<std::string>{"started", "ended", "started"}));
}

TEST_F(PinataPartyManagerTest, AnEndWithNoStoredEventDoesNothingAndSellsNothing)
{
    party().handleEventOver();
    // Empties the reports of the first end, so that the check below sees only what the second call
    // adds.
    Take("challenge");
    party().handleEventOver();
    EXPECT_TRUE(Take("challenge").empty());
    EXPECT_FALSE(party().shouldShowPinataSale(true));
}

TEST_F(PinataPartyManagerTest, SwitchingItOffOrDroppingBelowItsLevelWipesTheEvent)
{
    Set("pinataParty.enabled", false);
    party().RefreshStatus();
    EXPECT_EQ(party().status(), Status::LOCKED);
    EXPECT_FALSE(party().hasEvent());
    // The bats are wiped along with the event; unlike an end by the clock, they open no last
    // chance.
    EXPECT_EQ(saved().batsCollected, 0);
}

TEST_F(PinataPartyManagerTest, AMissionIsPossibleWhileTheGiftsLeftCanHoldItsBreaks)
{
    // With 11 of the 12 targets claimed one gift is left, and it allows 4 but not 5.
    saved().claimedGiftsCount = 11;
    saved().candiesCollected = 0;
    EXPECT_TRUE(party().isMissionRequirementPossible(3, 4));
    EXPECT_FALSE(party().isMissionRequirementPossible(3, 5));
    // Without the cached maxima the bound drops to 1, not to 0.
    saved().cachedPinataRewardsMax = {};
    EXPECT_TRUE(party().isMissionRequirementPossible(3, 1));
    EXPECT_FALSE(party().isMissionRequirementPossible(3, 2));
}

TEST_F(PinataPartyManagerTest, WithoutTheClockTheRunningEventStillCountsItsStreak)
{
    m_isClockReady = false;
    Step();
    // The status alone can't tell whether the streak counts: it reads OFFLINE here while the event
    // is still known to run.
    EXPECT_EQ(party().status(), Status::OFFLINE);
    EXPECT_TRUE(party().IsBatStreakKnownAsActive());
}

} // namespace
} // namespace rummage
