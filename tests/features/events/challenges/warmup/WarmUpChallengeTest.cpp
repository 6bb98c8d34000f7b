/*
 * Runs WarmUpChallengeManager through its dated events: a popup seen opens collection, items won
 * in levels or passed to CollectItems() fill six tiers, and ClaimChest() pays the filled tiers in
 * order. Progress lives in the saved entry and belongs to one event, so the next event, or a
 * restored profile of another one, starts again from zero. Targets and draw weights are fixed in
 * SetUp(), which makes the counts below exact.
 */
#include "analytics/AnalyticsIdentity.h"
#include "backend/cloud/SaveProgressManager.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileChallenges.h"
#include "tests/features/events/challenges/ChallengeFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Manager = WarmUpChallengeManager;
using Status = WarmUpChallengeStatus;
using testing::ElementsAre;

class WarmUpChallengeTest : public ChallengeFixture {
protected:
    void SetUp() override
    {
        Set("warmUpChallenge.enabled", true);
        Set("warmUpChallenge.minimumLevel", 1);
        for (int count = 0; count <= Manager::MAX_ITEMS_IN_LEVEL; ++count)
            Set(fmt::format("warmUpChallenge.itemCountWeight{}", count), count == 4 ? 1 : 0);
        // Totals since the event began, not sizes per tier: the third tier runs from 25 to 45 and
        // so holds 20 items.
        const int targets[] = {10, 25, 45, 70, 100, 140};
        for (int tier = 0; tier < Manager::NUM_OF_TIERS; ++tier)
            Set(fmt::format("warmUpChallenge.targetTier{}", tier + 1), targets[tier]);
        Launch();
    }

    static Manager& warmUp() { return Manager::instance(); }
    static ProfileWarmUpChallenge& saved() { return Manager::entry(); }
    static int coins() { return Profile::instance().player().coins; }
};

TEST_F(WarmUpChallengeTest, ItsItemsComeOnceThePopupIsSeenAndFillTheTiersOfTheEvent)
{
    ASSERT_EQ(warmUp().status(), Status::ACTIVE);
    ASSERT_EQ(warmUp().currentEvent()->id, "snow01");
    const std::vector<Json> started = Take("challenge");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["challengeName"].asString(), "snow01WarmUp");
    EXPECT_EQ(started[0]["challengeID"].asString(), "15122026");
    // Minutes left: the run begins one hour into an event of seven days.
    EXPECT_EQ(started[0]["challengeTimeLeft"].asInt(), 7 * 24 * 60 - 60);
    EXPECT_FALSE(warmUp().CanCollect());

    ASSERT_TRUE(warmUp().HandleForceEventPopup());
    EXPECT_FALSE(warmUp().IsGoingToShowPopup());
    Start();
    EXPECT_EQ(std::ranges::count(level->board().items(), "warmUpSnowflake", &Item::id), 4);
    for (int i = 0; i < 4; ++i)
        Pick("warmUpSnowflake");
    Win();
    EXPECT_EQ(saved().itemsCollected, 4);

    warmUp().CollectItems(4); // 8
    // 8 + 20 = 28 passes the targets 10 and 25 in one go, and only the higher tier is reported.
    warmUp().CollectItems(20);
    EXPECT_THAT(TakeActions(), ElementsAre("tier2"));
    // 28 + 200 is held at the last target, 140, and tiers 3 to 5 go unreported.
    warmUp().CollectItems(200);
    EXPECT_EQ(saved().itemsCollected, 140);
    EXPECT_THAT(TakeActions(), ElementsAre("tier6", "ended"));
    EXPECT_FALSE(warmUp().CanCollect());
    EXPECT_EQ(warmUp().GetItemsForLevel(), 0);
    // 140 minus this count would overflow an int, yet the level must still get its 4 items.
    saved().itemsCollected = INT32_MIN; // as a damaged save may count
    EXPECT_EQ(warmUp().GetItemsForLevel(), 4);
}

TEST_F(WarmUpChallengeTest, EachChestIsPaidOnceAndTheSixthCompletesTheEventForGood)
{
    warmUp().HandleForceEventPopup();
    warmUp().CollectItems(30);
    // Tiers count from 0 here, so 2 is the third: 30 - 25 = 5 collected of 45 - 25 = 20.
    EXPECT_EQ(warmUp().GetItemsCollectedOnTier(2), 5);
    EXPECT_EQ(warmUp().GetNumOfItemsDividedByTier(2), 20);
    Set("warmUpChallenge.targetTier1", INT32_MIN);
    // 25 minus INT32_MIN is beyond an int, so the size is held at INT32_MAX.
    EXPECT_EQ(warmUp().GetNumOfItemsDividedByTier(1), INT32_MAX) << "a remote target at the end of the range";
    Set("warmUpChallenge.targetTier1", 10);
    const int before = coins();
    EXPECT_EQ(warmUp().ClaimChest().size(), 1u); // 50 coins
    Relaunch();
    EXPECT_EQ(saved().tiersRewarded, 1);
    EXPECT_EQ(coins(), before + 50);
    EXPECT_FALSE(warmUp().ClaimChest().empty());
    // 30 items fill the tiers at 10 and 25 but not the one at 45, so no third chest is due.
    EXPECT_TRUE(warmUp().ClaimChest().empty());

    warmUp().CollectItems(200);
    while (!warmUp().ClaimChest().empty()) { }
    EXPECT_EQ(saved().tiersRewarded, 6);
    EXPECT_THAT(saved().completedChallenges, ElementsAre("snow01"));
    Step();
    EXPECT_EQ(warmUp().status(), Status::NON_ACTIVE);
}

TEST_F(WarmUpChallengeTest, AChestOfAnEventThatHasGoneCountsForNoOther)
{
    saved().tiersRewarded = 2;
    // The running event is snow01, so a reward under another ID leaves the count alone.
    warmUp().OnRewardCollected("mitten01");
    EXPECT_EQ(saved().tiersRewarded, 2);
    warmUp().OnRewardCollected("snow01");
    EXPECT_EQ(saved().tiersRewarded, 3);
}

TEST_F(WarmUpChallengeTest, TheNextEventFollowsTheEndWithProgressOfItsOwn)
{
    warmUp().HandleForceEventPopup();
    warmUp().CollectItems(12);
    Take("challenge");
    m_now = {2026, 12, 22, 11, 0, 1};
    // One step only ends the old event; the next one starts its successor, so two are needed.
    Step();
    EXPECT_EQ(warmUp().status(), Status::NON_ACTIVE);
    Step();
    ASSERT_EQ(warmUp().status(), Status::ACTIVE);
    EXPECT_EQ(warmUp().currentEvent()->id, "mitten01");
    EXPECT_EQ(warmUp().challengeName(), "CollectionEvent");
    EXPECT_EQ(saved().itemsCollected, 0);
    EXPECT_THAT(TakeActions(), ElementsAre("ended", "started"));
    EXPECT_TRUE(warmUp().IsGoingToShowPopup());
}

TEST_F(WarmUpChallengeTest, ARestoredProfileOfAnotherEventStartsThisOneAfresh)
{
    warmUp().HandleForceEventPopup();
    warmUp().CollectItems(12);
    saved().lastEventID = "snow00";
    SaveProgressManager::OnSyncFinished.Raise(true, {.isDataRestored = true});
    EXPECT_EQ(saved().lastEventID, "snow01");
    EXPECT_EQ(saved().itemsCollected, 0);
}

TEST_F(WarmUpChallengeTest, ACountryFilterLetsInOnlyItsCountries)
{
    // An empty filter admits even an unknown country, letter case is ignored, and an unknown
    // country fails a filter that names some.
    const struct {
        std::vector<std::string> filter;
        std::string country;
        bool passes;
    } cases[] = {{{}, "", true}, {{"ES", "mx"}, "es", true}, {{"ES"}, "fr", false}, {{"ES"}, "", false}};
    for (const auto& [filter, country, passes] : cases) {
        AnalyticsIdentity::current().countryCode = country;
        EXPECT_EQ(warmUp().PassesCountryFilter({.id = "x", .countryFilter = filter}), passes) << country;
    }
    // The country is still the empty one from the last case, which the same filter refused.
    warmUp().forceAllowAllCountries = true;
    EXPECT_TRUE(warmUp().PassesCountryFilter({.id = "x", .countryFilter = {"ES"}}));
}

} // namespace
} // namespace rummage
