/*
 * Follows the running album through its life: unlocking, collecting, queued packs, paid sets, a
 * second round, and its end or replacement. The tests act through CollectionManager and then look
 * at the saved entry and at the analytics reports. Take and TakeActions empty what they return, so
 * a call without a use clears the reports of the setup. Relaunch loads the profile again, so
 * whatever is still there afterwards had been saved.
 */
#include "backend/cloud/SaveProgressManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "tests/features/album/AlbumFixture.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace rummage {
namespace {

using Status = CollectionStatus;
using testing::ElementsAre;

class CollectionManagerTest : public AlbumFixture { };

TEST_F(CollectionManagerTest, TheSwitchTheLevelAndTheClockDecideTheStatus)
{
    EXPECT_EQ(album().status(), Status::ACTIVE);
    EXPECT_EQ(album().currentCollection()->id, 1);
    EXPECT_THAT(TakeActions(), ElementsAre("started"));

    // Set survives the relaunch, and the profile is saved first because Launch loads it. With an
    // unlock level of 12, a saved level of 10 is too low and 11 is enough.
    Set("collectibles.unlockLevel", 12);
    Profile::instance().progress().savedLevel = 10;
    Profile::Save();
    Relaunch();
    EXPECT_EQ(album().status(), Status::LOCKED);
    Profile::instance().progress().savedLevel = 11;
    Profile::Save();
    // The level is looked at while the game runs, so one step unlocks the album without a
    // relaunch.
    Step();
    EXPECT_EQ(album().status(), Status::ACTIVE);

    m_isClockReady = false;
    Relaunch();
    EXPECT_EQ(album().status(), Status::OFFLINE);
    m_isClockReady = true;
    // The clock is back, so only the switch can be what locks the album.
    Set("collectibles.isActive", false);
    Relaunch();
    EXPECT_EQ(album().status(), Status::LOCKED);
}

TEST_F(CollectionManagerTest, AnAlbumThatEndsTakesItsCardsAndQueueAndTheNextBeginsInTheSameSearch)
{
    // The same card twice makes the second a duplicate, which earns currency. With the queued
    // pack, the save then holds something of each kind that the end must clear.
    album().ClaimCards({AllCards()[0], AllCards()[0]}, "debug", false, false);
    album().GiveCardPack(Reward::Type::CARD_PACK_X2, "chest");
    Take("collectibles");

    m_now = DateTime(2027, 1, 1);
    Step();
    EXPECT_EQ(album().status(), Status::ACTIVE) << "the end is still inside the window";
    // At exactly midnight both albums touch, since one ends when the other starts, and the old one
    // keeps running. One second later a single step ends it and starts the next.
    m_now = m_now.AddSeconds(1);
    Step();
    EXPECT_THAT(TakeActions(), ElementsAre("ended", "started"));
    EXPECT_EQ(album().currentCollection()->id, 2);
    EXPECT_TRUE(saved().cards.empty());
    EXPECT_EQ(saved().currency, 0);
    EXPECT_TRUE(saved().unclaimedCards.empty());
    // The start date is the album's own, not the time one second past midnight at which it was
    // chosen.
    EXPECT_EQ(saved().startDate, DateTime(2027, 1, 1));
}

TEST_F(CollectionManagerTest, TheDatesOfTheAlbumAreSavedAndNameItsEventsAfterARestart)
{
    Take("collectibles");
    Relaunch();
    album().ReportCollectiblesActionEvent("probe");
    const std::vector<Json> events = Take("collectibles");
    // The probe is the only event: taking up a saved album again does not report another start.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["collectiblesID"].asString(), "01012026");
}

TEST_F(CollectionManagerTest, AStoredAlbumThatTheCatalogueLacksLeavesNothingToTheNext)
{
    // No album has id 99, so it cannot be ended in the usual way. Set 101 also exists in album 1
    // and would count as paid there if it were left behind.
    saved().eventId = 99;
    saved().cards.push_back({.id = 10101, .count = 3, .isViewed = true, .collectedDate = {}});
    saved().collectedSets = {101};
    saved().eventTier = 1;
    Profile::Save();
    Relaunch();
    EXPECT_EQ(saved().eventId, 1);
    EXPECT_TRUE(saved().cards.empty());
    EXPECT_TRUE(saved().collectedSets.empty());
    EXPECT_EQ(saved().eventTier, 0);
}

TEST_F(CollectionManagerTest, ARestoredProfileChoosesItsAlbumAgainAndForgetsWhatTheOldOneOwed)
{
    // Leaves a reward owed in the running manager. The profile is then swapped under it without a
    // relaunch, and that debt must not pass to the restored one.
    album().ClaimCards(album().currentCollection()->sets[0].cards, "debug", false, false);
    ASSERT_TRUE(album().HasCompletedSetsWithUnclaimedReward());
    // The cloud's copy played an album that this game no longer has.
    saved().Reset();
    saved().eventId = 99;
    saved().cards.push_back({.id = 10101, .count = 2, .isViewed = true, .collectedDate = {}});
    Take("collectibles");

    SaveProgressManager::SyncResult restored;
    restored.isDataRestored = true;
    // Stands in for the end of a cloud sync. The album has to be chosen again within this call, as
    // no step follows.
    SaveProgressManager::OnSyncFinished.Raise(true, restored);
    EXPECT_FALSE(album().HasCompletedSetsWithUnclaimedReward());
    EXPECT_EQ(saved().eventId, 1);
    EXPECT_TRUE(saved().cards.empty());
    EXPECT_THAT(TakeActions(), ElementsAre("started"));
}

TEST_F(CollectionManagerTest, DuplicatesEarnTheirRarityAndNewCardsCountAndCompleteSets)
{
    const CardsSet& set = album().currentCollection()->sets[0];
    // Five of the six cards are owned now, `rare` among them. In the next claim `last` is new and
    // completes the set, while `rare` is a duplicate of rarity 4 and earns 4. The new cards add up
    // to 5 + 1.
    album().ClaimCards({set.cards.begin(), set.cards.end() - 1}, "debug", false, false);
    Take("collectibles");
    const Card& last = set.cards.back();
    const Card& rare = set.cards[4]; // rarity 4
    album().ClaimCards({last, rare}, "chest", false, true);

    EXPECT_EQ(saved().currency, 4);
    EXPECT_EQ(saved().newCardsReceived, 6);
    EXPECT_THAT(TakeActions(), ElementsAre("albumTier101"));
    const std::vector<Json> opened = Take("cardPackOpen");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["rewardSource"].asString(), "chest");
    EXPECT_EQ(opened[0]["collectiblesID"].asString(), "01012026");
    EXPECT_EQ(opened[0]["totalCardsCollected"].asInt(), 6);
    // The card is reported as JSON text inside the event; albumPlace counts from one.
    EXPECT_EQ(opened[0]["cardInfo1"].asString(),
        R"({"cardName":"Kiwi","albumNum":101,"rarity":5,"albumPlace":6,"isNew":true,"isWild":false})");
    EXPECT_TRUE(album().HasCompletedSetsWithUnclaimedReward());
    EXPECT_EQ(album().GetCompletedSetsWithUnclaimedReward().front()->id, 101);

    Relaunch();
    EXPECT_EQ(saved().cards.size(), 6u) << "a claim is saved at once";
}

TEST_F(CollectionManagerTest, ASetIsPaidWithTheRollThatWasShownInTheSaveThatMarksIt)
{
    const CardsSet& set = album().currentCollection()->sets[0];
    album().ClaimCards(set.cards, "debug", false, false);
    const int coins = Profile::instance().player().coins;
    // The roll is made first and handed in, so the reward paid is the one that was shown and not a
    // second draw.
    album().ClaimSetReward(set, album().RollSetReward(set));
    EXPECT_FALSE(album().HasCompletedSetsWithUnclaimedReward());
    // Nothing here saves the profile, so the coins and the mark on the set must both have been
    // stored by the claim. Saved apart, a kill between them could pay the set twice or not at all.
    Relaunch();
    EXPECT_EQ(Profile::instance().player().coins, coins + 400);
    EXPECT_THAT(saved().collectedSets, ElementsAre(101));
}

TEST_F(CollectionManagerTest, ACompleteAlbumIsPlayedOnceMoreAndThenStaysComplete)
{
    ClaimAllBut({10106});
    EXPECT_FALSE(album().HasCompletedCollectionTierWithUnclaimedReward());
    // Brings the last missing card; all the others become duplicates and earn currency.
    ClaimAllBut({});
    Take("collectibles");
    album().ClaimCards({AllCards()[0]}, "debug", false, false);
    EXPECT_THAT(TakeActions(), ElementsAre("completed1")) << "each claim in a full album reports it";
    ASSERT_TRUE(album().HasCompletedCollectionTierWithUnclaimedReward());
    EXPECT_EQ(album().tierRewardId(), "collectiblesAlbum1Tier1");
    // Set by hand, to show that the next tier brings the intro back.
    saved().introPopupShown = true;
    const int currency = saved().currency;

    // The first step, from tier 0 to 1, empties the album for another round but keeps the
    // currency, and the second reward comes up.
    album().IncEventTier();
    EXPECT_TRUE(saved().cards.empty());
    EXPECT_TRUE(album().NeedToShowIntroPopup());
    EXPECT_EQ(saved().currency, currency);
    EXPECT_EQ(album().tierRewardId(), "collectiblesAlbum1Tier2");

    ClaimAllBut({});
    // The second step goes to tier 2, where no reward is left. This time the cards stay, so the
    // album remains complete.
    album().IncEventTier();
    EXPECT_EQ(saved().eventTier, 2);
    EXPECT_FALSE(album().HasCompletedCollectionTierWithUnclaimedReward());
    EXPECT_FALSE(saved().cards.empty());
}

TEST_F(CollectionManagerTest, ThePacksThatWaitAreKeptUntilTheSaveThatClaimsThem)
{
    album().GiveCardPack(Reward::Type::CARD_PACK_X3, "freePack");
    album().GiveCardPack(Reward::Type::WILD_CARD_R2, "tournament");
    // With the intro shown and no free cards received yet, a launch would queue the free pack. The
    // one already waiting must prevent that.
    saved().introPopupShown = true;
    Profile::Save();
    Relaunch();
    ASSERT_EQ(saved().unclaimedCards.size(), 2u) << "no second free pack after a restart";
    EXPECT_TRUE(album().HandlePacksReward());

    // A copy, because the claim below takes this entry off the queue.
    const PendingAlbumReward first = *album().GetUnclaimedRewardPack();
    EXPECT_EQ(first.type, Reward::Type::CARD_PACK_X3);
    album().ClaimQueued(album().DistributeCards(CollectionManager::PackIdOf(first.type)), false);
    EXPECT_EQ(Take("cardPackOpen").back()["rewardSource"].asString(), "freePack");
    // Again without a save of its own: the three cards, the mark for the free pack and the shorter
    // queue must all come from the claim's save.
    Relaunch();
    EXPECT_EQ(saved().cards.size(), 3u);
    EXPECT_TRUE(saved().isFreeCardsReceived);
    ASSERT_EQ(saved().unclaimedCards.size(), 1u);
}

TEST_F(CollectionManagerTest, AFreePackOwedFromBeforeAKillIsQueuedAgainOnce)
{
    // The state after a kill between the intro and the gift: shown, but nothing queued or
    // received. The first relaunch queues the pack, and the second must find it and add none.
    saved().introPopupShown = true;
    Profile::Save();
    Relaunch();
    Relaunch();
    ASSERT_EQ(saved().unclaimedCards.size(), 1u);
    EXPECT_EQ(saved().unclaimedCards[0].source, "freePack");
}

TEST_F(CollectionManagerTest, APackHoldsDistinctCardsWithTheOwnedOnesFirst)
{
    const std::vector<Card> all = AllCards();
    // Owning thirty cards makes packs that mix owned and new ones likely, and the draw is repeated
    // because it is random.
    album().ClaimCards({all.begin(), all.begin() + 30}, "debug", false, false);
    for (int i = 0; i < 20; ++i) {
        const std::vector<Card> cards = album().DistributeCards("cardPackX5");
        ASSERT_EQ(cards.size(), 5u);
        std::vector<int> ids;
        bool seenNew = false;
        for (const Card& card : cards) {
            EXPECT_EQ(std::ranges::count(ids, card.id), 0);
            ids.push_back(card.id);
            // Once a new card has come up, `seenNew` stays true and the next check fails on any
            // owned card after it.
            seenNew = seenNew || !album().Owns(card.id);
            EXPECT_TRUE(!seenNew || !album().Owns(card.id)) << "owned cards come first";
        }
    }
}

TEST_F(CollectionManagerTest, PacksWithoutANewCardAreHelpedToOneInTime)
{
    ClaimAllBut({10106}); // the one rarity-5 card missing
    // After three packs in a row without a new card, this one has to contain the only card still
    // missing. Owned cards come first, so it is the last of the pack.
    saved().cardPacks4and5WithoutNewCards = 3;
    const std::vector<Card> cards = album().DistributeCards("cardPackX2");
    EXPECT_FALSE(album().Owns(cards.back().id));
    EXPECT_EQ(saved().cardPacks4and5WithoutNewCards, 4) << "a helped pack leaves the streak as it was";
}

TEST_F(CollectionManagerTest, AStreakOfPacksWithoutANewCardFromTheMostThatASaveHoldsStopsAtTheLargestInt)
{
    ClaimAllBut({});
    // The first pack reaches INT32_MAX and the second must stay there. Packs of two count here
    // too, whatever the name of the field says.
    saved().cardPacks4and5WithoutNewCards = INT32_MAX - 1;
    album().DistributeCards("cardPackX2");
    album().DistributeCards("cardPackX2");
    EXPECT_EQ(saved().cardPacks4and5WithoutNewCards, INT32_MAX);
}

TEST_F(CollectionManagerTest, WildCardsGiveTheFirstMissingCardOfTheirRarityOrTheNearest)
{
    EXPECT_EQ(album().DistributeUniqueCard(5)->id, 10106);
    ClaimAllBut({10103, 20105});
    EXPECT_EQ(album().DistributeUniqueCard(5)->id, 10103) << "rarity 2 lies nearer below than 4 above";
    ClaimAllBut({});
    // Read only now, because ClaimAllBut has just earned currency for its own duplicates. With
    // nothing missing, the wild card is a duplicate of the rarity asked for, and claiming it adds
    // 3.
    const int currency = saved().currency;
    const std::optional<Card> duplicate = album().DistributeUniqueCard(3);
    ASSERT_TRUE(duplicate);
    album().ClaimCards({*duplicate}, "debug", true, false);
    EXPECT_EQ(saved().currency, currency + 3);
}

TEST_F(CollectionManagerTest, DrawingWithoutARunningAlbumEndsEmptyHanded)
{
    // A date on which no album runs. Draws then return nothing, and a pack granted at once leaves
    // no cards.
    m_now = DateTime(2030, 1, 1);
    Relaunch();
    ASSERT_EQ(album().status(), Status::NON_ACTIVE);
    EXPECT_TRUE(album().DistributeCards("cardPackX5").empty());
    EXPECT_FALSE(album().DistributeUniqueCard(2));
    album().GrantNow(Reward::Type::CARD_PACK_X4, "chest");
    EXPECT_TRUE(saved().cards.empty());
}

TEST_F(CollectionManagerTest, TheOddsTestCountsRaritiesWithoutClaiming)
{
    // A negative number of packs counts as none, and the probability is 0 instead of a division by
    // zero.
    const auto none = album().RunCardPackProbabilityTest("cardPackX2", -5);
    EXPECT_EQ(none.iterations, 0);
    EXPECT_EQ(none.totalCards, 0);
    EXPECT_EQ(none.GetRarityProbability(1), 0);
    saved().cardPacks4and5WithoutNewCards = 2;
    // 50 packs of four make 200 cards. None is claimed, so each pack consists of cards not yet
    // held, and that resets the streak of 2.
    const auto result = album().RunCardPackProbabilityTest("cardPackX4", 50);
    EXPECT_EQ(result.totalCards, 200);
    EXPECT_TRUE(saved().cards.empty());
    EXPECT_EQ(saved().cardPacks4and5WithoutNewCards, 0) << "packs of cards not yet held end the streak";
    EXPECT_GT(result.GetRarityCount(1), result.GetRarityCount(5));
}

TEST_F(CollectionManagerTest, TheOddsTestLeavesTheStreakWhereTheSameRealPacksWould)
{
    ClaimAllBut({}); // so that no pack can bring a new card
    saved().cardPacks4and5WithoutNewCards = 1;
    album().RunCardPackProbabilityTest("cardPackX3", 4);
    const int afterTest = saved().cardPacks4and5WithoutNewCards;

    // Back to the same start, so that the real packs can be compared with the test run. Four packs
    // without a new card take the streak from 1 to 5 both ways.
    saved().cardPacks4and5WithoutNewCards = 1;
    for (int i = 0; i < 4; ++i)
        album().DistributeCards("cardPackX3");
    EXPECT_EQ(afterTest, saved().cardPacks4and5WithoutNewCards);
    EXPECT_EQ(afterTest, 5);
}

} // namespace
} // namespace rummage
