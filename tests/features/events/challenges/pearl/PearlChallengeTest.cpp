/*
 * Exercises PearlChallengeRedesignManager against a clock that the tests move by setting m_now.
 * The launch in SetUp() opens the event; pearls come from played levels or are written straight
 * into the saved entry, and Buy() turns them into rewards. After moving the clock the tests call
 * Step() before they look at the outcome. Take() and TakeActions() hand over the challenge reports
 * made so far, so an early Take() leaves just the later ones to check.
 */
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"
#include "level/board/BoardHooks.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileChallenges.h"
#include "tests/features/events/challenges/ChallengeFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Manager = PearlChallengeRedesignManager;
using Status = PearlChallengeStatus;
using testing::ElementsAre;

TEST(PearlSchedule, StartsOnFridayAtElevenAndRunsThreeDays)
{
    const DateTime friday{2026, 12, 18, 11};
    const struct {
        DateTime now;
        DateTime start;
    } cases[] = {
        {{2026, 12, 18, 10, 59}, friday},        // before the start on Friday: that day's
        {{2026, 12, 19, 12}, friday},            // Saturday joins Friday's
        {{2026, 12, 21, 10, 59}, friday},        // Monday morning still runs it
        {{2026, 12, 21, 11}, friday.AddDays(7)}, // from Monday 11:00 the next
        {{2026, 12, 15, 12}, friday},            // a Tuesday waits for Friday
        {{2026, 12, 25, 23, 59}, friday.AddDays(7)},
    };
    for (const auto& [now, start] : cases) {
        EXPECT_EQ(Manager::GetStartTime(now), start) << now.ToIso8601();
        // Three days from Friday 11:00 is Monday 11:00, the same moment at which GetStartTime()
        // moves on to the next week, so two events never overlap.
        EXPECT_EQ(Manager::GetEndTime(start), start.AddDays(3));
    }
}

class PearlChallengeTest : public ChallengeFixture {
protected:
    void SetUp() override
    {
        Set("pearlChallengeRedesign.enabled", true);
        Set("pearlChallengeRedesign.minimumLevel", 1);
        // No pearls and no golden pearl, unless a test asks.
        for (int count = 0; count <= 5; ++count)
            Set(fmt::format("pearlChallengeRedesign.pearlCountWeight{}", count), 0);
        for (const char* range : {"range1", "range2", "range3", "range4"}) {
            for (const char* badge : {"probNormal", "probHard", "probExtraHard"})
                Set(fmt::format("pearlChallengeRedesign.goldenPearlAppearanceRanges.{}.{}", range, badge), 0);
        }
        // Saturday noon lies inside the window from Friday 18 to Monday 21 December, so the launch
        // finds an event to start. It has to be set before Launch().
        m_now = {2026, 12, 19, 12};
        Launch();
    }

    static Manager& pearls() { return Manager::instance(); }
    static ProfilePearlChallengeRedesign& saved() { return Manager::entry(); }
    static int coins() { return Profile::instance().player().coins; }

    void Buy(int saleNum)
    {
        // A failed ASSERT_TRUE returns from this helper alone, so a refused purchase isn't claimed
        // but the calling test goes on.
        ASSERT_TRUE(pearls().TryToPurchase(saleNum));
        pearls().Claim(saleNum, "pearlChallengeRedesign", Json::Object());
    }
};

TEST_F(PearlChallengeTest, AnEventStartsInItsWindowAndItsPearlsComeAfterTheStartPopup)
{
    ASSERT_EQ(pearls().status(), Status::ACTIVE);
    const std::vector<Json> started = Take("challenge");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["challengeAction"].asString(), "started");
    // The ID is the start day as day, month and year: Friday the 18th, though the clock says the
    // 19th.
    EXPECT_EQ(started[0]["challengeID"].asString(), "18122026");
    EXPECT_FALSE(pearls().CanCollectItems());

    Set("pearlChallengeRedesign.pearlCountWeight3", 1);
    ASSERT_TRUE(pearls().HandleStartEventPopup());
    EXPECT_FALSE(pearls().HandleStartEventPopup());
    Start();
    EXPECT_EQ(std::ranges::count(level->board().items(), "pearl", &Item::id), 3);
    for (int i = 0; i < 3; ++i)
        Pick("pearl");
    Win();
    EXPECT_EQ(saved().pearlsCollected, 3);

    Relaunch();
    EXPECT_EQ(saved().pearlsCollected, 3);
    EXPECT_TRUE(pearls().CanCollectItems());
}

TEST_F(PearlChallengeTest, PearlsFromTheMostThatASaveHoldsStopAtTheLargestInt)
{
    // One below the limit, so adding 3 would overflow an int; the sum is held at INT32_MAX
    // instead.
    saved().pearlsCollected = INT32_MAX - 1;
    pearls().CollectPearls(3);
    EXPECT_EQ(saved().pearlsCollected, INT32_MAX);
}

TEST_F(PearlChallengeTest, PurchasesPayTheirSlotAndTheRowThatTheyCompleteEvenAcrossAKill)
{
    // Drops the "started" report, so that the four counted below come from the purchases.
    Take("challenge");
    saved().pearlsCollected = 30;
    EXPECT_FALSE(pearls().TryToPurchase(17));
    EXPECT_EQ(saved().pearlsCollected, 30);
    EXPECT_TRUE(pearls().isSlotLocked(3));

    const int before = coins();
    Buy(0); // 25 coins
    EXPECT_FALSE(pearls().isSlotLocked(3));
    EXPECT_TRUE(pearls().isSlotLocked(9));
    // Slot 0 cost 6 and left 24, too few for slots 1 and 2, which cost 12 + 20 = 32.
    saved().pearlsCollected += 100;
    Buy(1);
    Buy(2); // and the row: 50 coins
    const std::vector<Json> reports = Take("challenge");
    Relaunch();
    EXPECT_EQ(coins(), before + 25 + 50);
    EXPECT_EQ(saved().pearlsCollected, 130 - 6 - 12 - 20);
    EXPECT_EQ(pearls().NumberOfItemsPurchasedInRow(1), 3);
    EXPECT_EQ(pearls().minPriceForAvailablePurchase(), 15);

    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0]["challengeAction"].asString(), "tier1");
    EXPECT_EQ(reports[0]["challengeSection"].asInt(), 1);
    // The balance left after the purchase: 30 - 6 = 24.
    EXPECT_EQ(reports[0]["challengeProgress"].asInt(), 24);
    EXPECT_EQ(reports[1]["challengeAction"].asString(), "lock1");
    EXPECT_EQ(reports[3]["challengeAction"].asString(), "tier3");
}

TEST_F(PearlChallengeTest, TheWholeBoardPaysTheFinalChestAndLeavesTheEventDoneUntilItsEnd)
{
    // Exactly the price of all slots together, which is why the balance ends at 0.
    saved().pearlsCollected = 648;
    Take("challenge");
    for (int slot = 0; slot < Manager::MAX_PURCHASES; ++slot)
        Buy(slot);
    EXPECT_EQ(saved().pearlsCollected, 0);
    EXPECT_EQ(Profile::instance().player().coins >= 500, true);
    const std::vector<std::string> actions = TakeActions();
    EXPECT_EQ(std::ranges::count(actions, "lock2"), 1);
    EXPECT_EQ(actions.back(), "lock3");
    // The full board makes the event inactive at this step, although its window runs to Monday
    // 11:00.
    Step();
    EXPECT_EQ(pearls().status(), Status::NON_ACTIVE);

    m_now = {2026, 12, 21, 11};
    Step();
    EXPECT_THAT(TakeActions(), ElementsAre("ended"));
    EXPECT_EQ(saved().startTime, DateTime(2026, 12, 25, 11));
    EXPECT_FALSE(saved().itemsPurchased[0]);
}

TEST_F(PearlChallengeTest, PearlsLeftAtTheEndEarnOneReminderAndNoneEndTheEventAtOnce)
{
    Take("challenge");
    saved().pearlsCollected = 5;
    // An hour past the end with 5 pearls unspent: the event is extended rather than closed, and
    // the time left reads zero, not minus an hour.
    m_now = {2026, 12, 21, 12};
    Step();
    ASSERT_EQ(pearls().status(), Status::EXTENDED);
    EXPECT_TRUE(pearls().HandleReminderEventPopup());
    EXPECT_EQ(pearls().timeRemaining(), TimeSpan::ZERO);

    // The board's popup holds the end while it is open.
    pearls().MarkShowedReminderPopup();
    pearls().isPopupCurrentlyActive = true;
    Step();
    EXPECT_EQ(pearls().status(), Status::EXTENDED);
    pearls().isPopupCurrentlyActive = false;
    // With the popup closed this step ends the event, and the 5 unspent pearls are dropped.
    Step();
    EXPECT_EQ(pearls().status(), Status::NON_ACTIVE);
    EXPECT_THAT(TakeActions(), ElementsAre("ended"));
    EXPECT_EQ(saved().pearlsCollected, 0);

    m_now = {2026, 12, 25, 11};
    Step();
    EXPECT_EQ(pearls().status(), Status::ACTIVE);
    // No pearls were collected this time, so a minute past the end the event goes straight to
    // NON_ACTIVE without EXTENDED.
    m_now = {2026, 12, 28, 11, 1};
    Step();
    EXPECT_EQ(pearls().status(), Status::NON_ACTIVE);
    EXPECT_THAT(TakeActions(), ElementsAre("started", "ended"));
}

TEST_F(PearlChallengeTest, ALevelDrawsItsPearlsAndGoldenPearlByTriesAndBadge)
{
    Set("pearlChallengeRedesign.pearlCountWeight5", 1);
    Set("pearlChallengeRedesign.goldenPearlAppearanceRanges.range2.probHard", 1);
    // Only range2 with probHard can give a golden pearl: of these cases badge 1 on tries 2 and 3
    // does, while badge 0 on try 3 reads another chance.
    const struct {
        int attempts;
        int badge;
        bool golden;
    } cases[] = {{1, 1, false}, {2, 1, true}, {3, 1, true}, {3, 0, false}, {4, 1, false}, {12, 1, false}};
    for (const auto& [attempts, badge, golden] : cases) {
        progress().attempts = attempts;
        EXPECT_EQ(pearls().GeneratesPearlsCountForLevel(badge), 5);
        EXPECT_EQ(pearls().doesGeneratedGoldenPearl(), golden) << attempts << " " << badge;
    }
    pearls().forceGeneratedGoldenPearl = true;
    Set("pearlChallengeRedesign.pearlCountWeight5", 0);
    EXPECT_EQ(pearls().GeneratesPearlsCountForLevel(0), 0);
    EXPECT_TRUE(pearls().doesGeneratedGoldenPearl());

    // A balance that pays for every slot gets no more.
    saved().pearlsCollected = 648;
    // Clears what the draw before left behind, so a true below could come only from the new draw.
    pearls().setDoesGeneratedGoldenPearl(false);
    EXPECT_EQ(pearls().GeneratesPearlsCountForLevel(0), 0);
    EXPECT_FALSE(pearls().doesGeneratedGoldenPearl());
}

TEST_F(PearlChallengeTest, StaysLockedBelowItsLevelAndOfflineWithoutTheClock)
{
    Set("pearlChallengeRedesign.minimumLevel", 10);
    Relaunch();
    EXPECT_EQ(pearls().status(), Status::LOCKED);
    // A saved level of 9 is enough for a minimum of 10 here, whereas the welcome-back gift refuses
    // the same pair.
    progress().savedLevel = 9;
    EXPECT_TRUE(pearls().TryToUnlock());
    EXPECT_EQ(pearls().status(), Status::ACTIVE);
    m_isClockReady = false;
    Step();
    EXPECT_EQ(pearls().status(), Status::OFFLINE);
    EXPECT_FALSE(pearls().CanCollectItems());
}

} // namespace
} // namespace rummage
