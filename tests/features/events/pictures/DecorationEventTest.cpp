/*
 * Tests the decoration event from reading its details to paying its tiers. Buckets picked up in a
 * level are banked by a win, spent on colours for ten steps, and the number of colours bought
 * decides which reward tiers are reached. The fixture launches with the first window open, so its
 * tests start from a running event. Most of them write the saved entry directly and then ask the
 * manager, which works out prices, tiers and needs from it. Reports are drained as they are read,
 * so each check sees only those since the last one.
 */
#include "backend/cloud/SaveProgressManager.h"
#include "features/events/pictures/decoration/DecorationEventFeature.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "level/board/BoardHooks.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"
#include "tests/features/FeatureFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

// The decoration expansion switched on from the first level, on the shipped schedule, whose first window opens on
// the fixture's first day. The shipped prices are 3, 4, 5, 6 and 8 buckets, the tiers end at 2, 6, 10 … 49.
class DecorationFixture : public FeatureFixture {
protected:
    using Manager = DecorationExpansionEventManager;
    using Status = RevealEventStatus;

    void SetUp() override
    {
        // Both settings precede the launch, so that it already finds the event unlocked and starts
        // the first window.
        Set("decorationExpansionEvent.enabled", true);
        Set("decorationExpansionEvent.minimumLevel", 1);
        Launch();
    }
    void InstallFeatures() override { InstallDecorationEvent(scene()); }

    static Manager& decoration() { return Manager::instance(); }
    static ProfileDecorationExpansionEvent& saved() { return Manager::entry(); }

    /// The "challengeAction" of each "decorationEvent" report since the last call.
    std::vector<std::string> TakeActions() { return TakeParameter("decorationEvent", "challengeAction"); }

    /// Every step bought up to that many colours.
    static void Buy(std::array<int, Manager::MAX_STEPS> done) { saved().stepsDone = done; }
};

TEST(DecorationPropertiesTest, TheDetailsReadInTheirOrderAndMissingKeysReadEmpty)
{
    DecorationExpansionEventProperties properties;
    properties.DeserializeDetails(Json::Parse(R"({"itemsInLevelWeights": [0, 1, 3],
        "eventsTime": [{"startTime": "2024-05-01 10:00", "endTime": "2024-5-1", "eventId": 7}],
        "targets": [{"target": 4, "reward": "a"}, {"target": 9}]})"));
    // Each weight is paired with its position in the list, so the 3 at the end becomes (2, 3).
    EXPECT_THAT(properties.itemsInLevelWeights, ElementsAre(std::pair(0, 0.f), std::pair(1, 1.f), std::pair(2, 3.f)));
    ASSERT_EQ(properties.eventsTimeSchedule.size(), 1u);
    EXPECT_EQ(properties.eventsTimeSchedule[0].startTime, DateTime(2024, 5, 1, 10, 0));
    // A date that doesn't fit the format of the start time reads as MIN and doesn't throw.
    EXPECT_EQ(properties.eventsTimeSchedule[0].endTime, DateTime::MIN);
    EXPECT_EQ(properties.eventsTimeSchedule[0].visualEventId, 7);
    ASSERT_EQ(properties.targets.size(), 2u);
    EXPECT_EQ(properties.targets[1].target, 9);
    EXPECT_EQ(properties.targets[1].reward, "");
    EXPECT_TRUE(properties.prices.empty());
    // Missing keys are tolerated inside an object, but a default-constructed Json is refused.
    EXPECT_THROW(properties.DeserializeDetails(Json()), JsonError);

    // The id is padded to two digits, so 7 becomes 07 while 12 stays as it is.
    EXPECT_EQ(RevealEventManager::NumberedPath(DecorationExpansionEventManager::EVENT_PATH, 7),
        "JSON/DecorationEvent/DecorationEvent07.json");
    EXPECT_EQ(RevealEventManager::NumberedPath(DecorationExpansionEventManager::EVENT_PATH, 12),
        "JSON/DecorationEvent/DecorationEvent12.json");
}

TEST_F(DecorationFixture, AWindowStartsAtOnceAndEndingItLosesItsBucketsAndTiers)
{
    EXPECT_EQ(decoration().status(), Status::ACTIVE);
    EXPECT_TRUE(saved().isEventRunning);
    EXPECT_EQ(saved().currentEventId, 0);
    EXPECT_EQ(saved().analyticsID, "04012027");
    EXPECT_EQ(saved().eventName, "Garden Terrace");
    EXPECT_EQ(saved().startTime, m_now);
    EXPECT_TRUE(decoration().isCurrentEventLoad());
    EXPECT_THAT(TakeActions(), ElementsAre("started"));

    // Gives the first event buckets, colours and a paid tier, all of which must be gone in the
    // second. A tier number carried over would make the new event's tier count as already paid.
    saved().currency = 12;
    saved().stepsDone[3] = 2;
    saved().claimedReward = 1;
    m_now = DateTime(2027, 1, 5, 0, 0, 2);
    // Runs half a second longer than the check interval, so that a periodic check falls after the
    // new time.
    RunFor(EventCheck::INTERVAL_SECONDS + 0.5f);
    EXPECT_THAT(TakeActions(), ElementsAre("ended", "started"));
    EXPECT_EQ(saved().currentEventId, 1);
    EXPECT_EQ(saved().eventName, "Beach Cabin");
    EXPECT_EQ(saved().currency, 0);
    EXPECT_EQ(saved().stepsDone[3], 0);
    EXPECT_EQ(saved().claimedReward, 0);

    // Without the clock nothing starts or ends, and the time left is zero.
    m_isClockReady = false;
    Step();
    EXPECT_EQ(decoration().status(), Status::OFFLINE);
    EXPECT_EQ(decoration().timeRemaining(), TimeSpan::ZERO);
}

TEST_F(DecorationFixture, TheFirstColourIsFreeAndTheRestCostTheirListPriceOnEveryStep)
{
    // While nothing is bought the price is 0 whatever the choice, even for 6, which lies past the
    // five colours.
    for (const int choice : {1, 5, 6})
        EXPECT_EQ(decoration().GetPriceForStep(choice), 0) << choice;
    ASSERT_TRUE(decoration().TryToBuyStep(4, 1));
    EXPECT_EQ(saved().stepsSet[4], 1);
    const struct {
        int choice;
        int price;
    } cases[] = {{0, 32767}, {1, 3}, {2, 4}, {5, 8}, {6, 32767}};
    for (const auto& [choice, price] : cases)
        EXPECT_EQ(decoration().GetPriceForStep(choice), price) << choice;
    // The free colour still counts as spent at its list price, 3.
    EXPECT_EQ(decoration().GetSpentBucketsCount(), 3);
    // One step costs 3 + 4 + 5 + 6 + 8 = 26, so all ten cost 260.
    EXPECT_EQ(decoration().HowMuchMoreCurrencyNeeded(), 260 - 3);

    // Too few buckets change nothing; enough are spent, and the colour is applied.
    saved().currency = 3;
    EXPECT_FALSE(decoration().TryToBuyStep(4, 2));
    EXPECT_EQ(saved().stepsDone[4], 1);
    saved().currency = 5;
    ASSERT_TRUE(decoration().TryToBuyStep(4, 2));
    EXPECT_EQ(saved().currency, 1);
    EXPECT_EQ(saved().stepsDone[4], 2);
    // Buckets in hand lower the need as well: 3 + 4 are spent and 1 is left, so 252 are missing.
    EXPECT_EQ(decoration().HowMuchMoreCurrencyNeeded(), 260 - 7 - 1);

    // A colour bought is applied again for nothing.
    decoration().SwitchChoiceForStep(4, 1);
    EXPECT_EQ(saved().stepsSet[4], 1);
    EXPECT_EQ(saved().stepsDone[4], 2);
    EXPECT_EQ(saved().currency, 1);
    // The empty entry belongs to the "started" report, which has no colour. The refused purchase
    // reports nothing, while applying an owned colour again does.
    EXPECT_THAT(TakeParameter("decorationEvent", "paintColor"), ElementsAre("", "1", "2", "1"));
}

TEST_F(DecorationFixture, TheLastColourFinishesTheEvent)
{
    // 49 of the 50 colours are bought, and the last costs exactly the 8 buckets held.
    Buy({5, 5, 5, 5, 5, 5, 5, 5, 5, 4});
    saved().currency = 8;
    EXPECT_TRUE(decoration().CanUseSomeStep());
    TakeActions();
    ASSERT_TRUE(decoration().TryToBuyStep(9, 5));
    EXPECT_THAT(TakeActions(), ElementsAre("paint", "completed"));
    // The purchase reports "completed" itself; the status is read after a step. DONE still counts
    // as an active event, but its levels deal no more items.
    Step();
    EXPECT_EQ(decoration().status(), Status::DONE);
    EXPECT_TRUE(decoration().IsEventActive());
    EXPECT_EQ(decoration().HowMuchMoreCurrencyNeeded(), 0);
    EXPECT_EQ(decoration().GeneratesItemsCountForLevel(), 0);
    EXPECT_FALSE(decoration().CanUseSomeStep());
}

TEST_F(DecorationFixture, AMissingPriceCountsAsMoreThanAnyoneHolds)
{
    // A details file may hold fewer than five prices: what they leave out is never bought, nor counted as spent
    // past the end of the list.
    Buy({5, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The manager hands out its properties as const, so the cast is what lets the test shorten the
    // list in use.
    auto& prices = const_cast<DecorationExpansionEventProperties*>(decoration().properties())->prices;
    prices = {3, 4};
    EXPECT_EQ(decoration().GetSpentBucketsCount(), 3 + 4 + 3 * 32767);
    EXPECT_EQ(decoration().HowMuchMoreCurrencyNeeded(), 0);
    EXPECT_EQ(decoration().GetPriceForStep(3), 32767);

    // A damaged save counts no more than the five colours that a step has.
    Buy({INT32_MAX, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The damaged count is cut to 5, which gives the same sum as the five colours above.
    EXPECT_EQ(decoration().GetSpentBucketsCount(), 3 + 4 + 3 * 32767);
}

TEST_F(DecorationFixture, TiersCountTheColoursBought)
{
    // A tier is reached by the first colour past its end. Tier 1 ends at 2, so 2 colours leave it
    // current and 3 reach it and make tier 2 current; 7 colours pass 6 and reach tier 2. After the
    // last end, 49, the current tier stays at 10.
    const struct {
        std::array<int, 10> done;
        int current;
        int reached;
    } cases[] = {
        {{}, 1, 0},
        {{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},
        {{3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 1},
        {{4, 3, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 2},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 4}, 10, 9},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 10, 10},
        // A damaged save.
        {{INT32_MAX, INT32_MAX, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 10},
    };
    for (const auto& [done, current, reached] : cases) {
        Buy(done);
        EXPECT_EQ(decoration().GetCurrentTier(), current) << decoration().GetBoughtDecorationsCount();
        EXPECT_EQ(decoration().GetUnclaimedReward(), reached) << decoration().GetBoughtDecorationsCount();
    }
    Buy({5, 4, 0, 0, 0, 0, 0, 0, 0, 0});
    saved().claimedReward = 1;
    // Counting starts after the last claimed tier, not at the tier of the colours bought. With
    // tier 1 paid, tier 2 begins at 3 colours, so 9 bought give 6, although 9 is already in tier
    // 3.
    EXPECT_EQ(decoration().GetBoughtDecorationsCountForCurrentTier(), 9 - 3);
    // Tiers run from 1 to 10; a number outside gives an empty list.
    EXPECT_TRUE(decoration().GetRewards(0).empty());
    EXPECT_TRUE(decoration().GetRewards(11).empty());
    EXPECT_FALSE(decoration().GetRewards(10).empty());
}

TEST_F(DecorationFixture, PendingTiersArePaidOneByOneAndOnlyOnce)
{
    // An interrupted claim leaves tiers 1 and 2 reached and unpaid: each is paid, in order.
    Buy({5, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    const int coins = Profile::instance().player().coins;
    ASSERT_EQ(decoration().GetNextPendingTier(), 1);
    decoration().ClaimTier(1, decoration().GetRewards(1));
    EXPECT_EQ(Profile::instance().player().coins, coins + 20);
    ASSERT_EQ(decoration().GetNextPendingTier(), 2);
    decoration().ClaimTier(2, decoration().GetRewards(2));
    // 0 means that no tier is waiting, which is why tiers are numbered from 1.
    EXPECT_EQ(decoration().GetNextPendingTier(), 0);
    EXPECT_THAT(TakeParameter("transaction", "transactionName"), testing::Each(Manager::TRANSACTION));

    // The claimed tier has to survive the relaunch, or both tiers would be pending again and pay a
    // second time.
    Relaunch();
    EXPECT_EQ(saved().claimedReward, 2);
    EXPECT_EQ(decoration().GetNextPendingTier(), 0);
    EXPECT_EQ(Profile::instance().player().coins, coins + 20);
}

TEST_F(DecorationFixture, AWonLevelBanksItsItemsAndALostOneNothing)
{
    EXPECT_FALSE(decoration().CanCollectItems()); // not before the start popup
    saved().showedStartPopup = true;
    ASSERT_TRUE(decoration().CanCollectItems());
    for (int count = 0; count < 20; ++count) {
        const int dealt = decoration().GeneratesItemsCountForLevel();
        EXPECT_TRUE(dealt >= 2 && dealt <= 6) << dealt; // the shipped weights give 0 and 1 none
    }
    // Held by reference, so that the count read after the win includes calls made since this line.
    const int& collected = Times(Manager::OnDecorationItemsCollected);
    Start();
    Pick(std::string(Manager::DECORATION_ITEM_ID));
    Pick(std::string(Manager::DECORATION_ITEM_ID));
    RunFor(1);
    EXPECT_EQ(decoration().currencyCollectCount(), 2);
    Win();
    // The manager holds the items picked during the level, and the win moves them into the save.
    EXPECT_EQ(saved().currency, 2);
    EXPECT_EQ(collected, 1);

    Start();
    EXPECT_EQ(decoration().currencyCollectCount(), 0);
    Pick(std::string(Manager::DECORATION_ITEM_ID));
    RunFor(1);
    // The level is cleared without a win, so its one item is dropped and the balance stays at 2,
    // not 3.
    level->Clear();
    EXPECT_EQ(saved().currency, 2);
}

TEST_F(DecorationFixture, TheStartPopupWaitsForALevelAndShowsOnce)
{
    EXPECT_FALSE(decoration().IsGoingToShowPopup());
    Start();
    Win();
    EXPECT_FALSE(decoration().IsGoingToShowPopup()); // until the level has ended
    level->End();
    ASSERT_TRUE(decoration().HandleStartPopup());
    EXPECT_FALSE(decoration().HandleStartPopup());
    Relaunch();
    EXPECT_TRUE(saved().showedStartPopup);
    EXPECT_FALSE(decoration().IsGoingToShowPopup());

    // Only where the configuration asks for it does the screen open by itself, once a level has started, while a
    // colour can be bought, and not twice.
    EXPECT_FALSE(decoration().IsGoingToMoveToScreen());
    Start();
    EXPECT_FALSE(decoration().HandleMoveToScreen()) << "off as shipped";
    // The setting is read when asked, so no relaunch is needed. No bucket is needed either: with
    // nothing bought yet, the first colour is free.
    Set("decorationExpansionEvent.autoOpenScreen", true);
    ASSERT_TRUE(decoration().HandleMoveToScreen());
    EXPECT_FALSE(decoration().HandleMoveToScreen());
}

TEST_F(DecorationFixture, ABelowLevelPlayerSeesTheButtonLockedWhileAWindowHolds)
{
    Set("decorationExpansionEvent.minimumLevel", 30);
    Relaunch();
    EXPECT_EQ(decoration().status(), Status::LOCKED);
    EXPECT_TRUE(decoration().shouldShowButtonLocked());
    // Without the clock nobody can tell whether a window holds, so the locked button goes too,
    // even before the next step.
    m_isClockReady = false;
    EXPECT_FALSE(decoration().shouldShowButtonLocked());
}

TEST_F(DecorationFixture, ACloudRestoreReadsTheRestoredEventsScene)
{
    // Changing the id alone doesn't load the other scene; the sync result with restored data makes
    // the manager read it.
    saved().currentEventId = 1; // as a restored profile would hold it
    SaveProgressManager::OnSyncFinished.Raise(true, SaveProgressManager::SyncResult{.isDataRestored = true});
    EXPECT_EQ(decoration().properties()->currentEventName, "Beach Cabin");
}

} // namespace
} // namespace rummage
