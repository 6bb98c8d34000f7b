// The album played by taps: its unlock, the start popup and its free pack, packs that wait through a kill, a set
// paid once, and the diamond shop's chest.
#include "features/album/CollectionManager.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCollection.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

// Launch has to come before game(), which dereferences an optional that starts empty. saved() and
// coins() ask the running game anew on each call, so a check after Restart sees the state that was
// loaded again.
class AlbumPlay : public testing::Test {
protected:
    /// The album opens at level 4, where levels are short; the first album runs.
    void Launch(int level, const std::function<void(Json&)>& prepare = {})
    {
        Json profile = PlayerAtLevel(level);
        // Runs before the Driver is built, so the game finds the edited profile as its own save.
        if (prepare)
            prepare(profile);
        DriverOptions options{.profile = profile};
        options.config = Json::Object({{"collectibles.isActive", true}, {"collectibles.unlockLevel", 4},
            {"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false}});
        m_game.reset();
        m_game.emplace(std::move(options));
    }

    Driver& game() { return *m_game; }
    static ProfileCollection& saved() { return CollectionManager::entry(); }
    static int coins() { return Profile::instance().player().coins; }

    /// Taps the middle of the screen until `done`.
    void TapUntil(std::string_view what, const std::function<bool()>& done)
    {
        // Each poll taps first and asks afterwards, so at least one tap is made even if `done`
        // already holds.
        game().WaitFor(what, [&] {
            game().TapAt({270, 585});
            return done();
        });
    }

    /// Sends away whatever else comes first.
    void WaitFor(std::string_view what, const std::function<bool()>& isThere)
    {
        game().WaitFor(what, [&] {
            // Asked before anything is sent away; otherwise Back could close the very window that
            // is awaited.
            if (isThere())
                return true;
            // A level is left only by its continue button and never by Back. A booster window
            // whose claim is not in reach yet falls through to Back like other windows.
            if (game().top() == "game" && game().CanTap("ContinueButton"))
                game().Tap("ContinueButton");
            else if (game().top() == "boosterUnlocked" && game().CanTap("ClaimButton"))
                game().Tap("ClaimButton");
            else if (game().top() != "mainScreen" && game().top() != "game")
                game().Back();
            return false;
        });
    }

    void WaitForOverlay(std::string_view name)
    {
        // Looked up by visibility, not as the top window.
        WaitFor(name, [&] { return game().IsVisible(name); });
    }

private:
    std::optional<Driver> m_game;
};

TEST_F(AlbumPlay, TheFreePackOfTheStartPopupIsOpenedOnceAlsoThroughAKill)
{
    // One level below the unlock at 4, so that a single win opens the album.
    Launch(3);
    game().Home();
    EXPECT_EQ(CollectionManager::instance().status(), CollectionStatus::LOCKED);
    game().Play();
    game().Win();
    WaitFor("the start popup", [&] { return game().top() == "collectiblesStartPopup"; });
    game().Tap("StartButton");
    WaitForOverlay("RewardOverlayCollectiblesCardPack");
    // The pack is saved as unclaimed while its overlay shows, and no card counts as owned yet. The
    // kill that follows relies on this: the overlay comes back from the saved list.
    ASSERT_EQ(saved().unclaimedCards.size(), 1u);
    EXPECT_TRUE(saved().cards.empty());

    game().Restart();
    WaitForOverlay("RewardOverlayCollectiblesCardPack");
    TapUntil("the claim", [] { return !saved().cards.empty(); });
    EXPECT_EQ(saved().cards.size(), 3u);
    EXPECT_TRUE(saved().unclaimedCards.empty());
    EXPECT_TRUE(saved().isFreeCardsReceived);
    game().Home();
    EXPECT_TRUE(game().IsVisible("CollectiblesButton/TutorialHand")) << "a hand points at the album's tab";
    // It is drawn above a popup's dimming, so it waits while one is open over the tab, whichever it is.
    for (const char* popup : {"store", "livesBankPopup", "settings"}) {
        game().Show(popup);
        EXPECT_FALSE(game().IsVisible("CollectiblesButton/TutorialHand")) << popup;
        game().Back();
        game().WaitFor("home", [&] { return game().top() == "mainScreen"; });
        EXPECT_TRUE(game().IsVisible("CollectiblesButton/TutorialHand")) << "after " << popup;
    }
    game().Tap("CollectiblesButton");
    game().WaitFor("the album's tutorial", [] { return saved().isMainTutorialShown; });
    // The flag can turn before the hand is gone, so the hand gets a moment to disappear.
    game().Wait(0.1f);
    EXPECT_FALSE(game().IsVisible("CollectiblesButton/TutorialHand"));

    game().Restart();
    game().Home();
    EXPECT_FALSE(game().IsVisible("CollectiblesButton/TutorialHand"));
    EXPECT_EQ(saved().cards.size(), 3u);
    EXPECT_TRUE(saved().unclaimedCards.empty()) << "no second free pack";
}

/// All of set 101 but its rarity-5 card, and a wild card of that rarity waiting.
void AllButOne(Json& profile)
{
    // A card's id is its set times 100 plus its place: 101 * 100 + 1 = 10101. The loop stops at
    // 10105, so 10106 is the one missing.
    Json cards = Json::Array();
    for (int card = 10101; card <= 10105; ++card)
        cards.Add(Json::Object({{"id", card}, {"count", 1}, {"isViewed", true}, {"collectedDate", "20261201000000"}}));
    // The flags mark the start popup, the free pack and the tutorial as done, which leaves the
    // wild card as the thing waiting to be claimed.
    profile.Set("collection",
        Json::Object(
            {{"eventId", 1}, {"introPopupShown", true}, {"isFreeCardsDistributed", true}, {"isMainTutorialShown", true},
                {"startDate", "20260101000000"}, {"endDate", "20270101000000"}, {"cards", cards},
                {"unclaimedCards", Json::Array({Json::Object({{"type", "wildCardR5"}, {"source", "chest"}})})}}));
}

TEST_F(AlbumPlay, AWildCardCompletesASetWhoseRewardIsPaidOnceAsItsOverlayShowsIt)
{
    Launch(5, AllButOne);
    WaitForOverlay("RewardOverlayCollectiblesWildCard");
    TapUntil("the wild card's claim", [] { return saved().cards.size() == 6; });
    // Read after the wild card's claim and before the set's overlay, so the 400 coins can be put
    // down to the set alone.
    const int before = coins();
    WaitForOverlay("CollectiblesSetCompleteOverlay");
    game().WaitFor("the set's reward", [&] { return coins() == before + 400; });
    EXPECT_EQ(saved().collectedSets, std::vector<int>{101});

    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + 400);
    EXPECT_FALSE(game().IsVisible("CollectiblesSetCompleteOverlay"));
}

TEST_F(AlbumPlay, TheDiamondShopSellsAChestThatIsClaimedOnceEvenAfterAKill)
{
    Launch(5, [](Json& profile) {
        AllButOne(profile);
        Json collection = profile["collection"];
        // Without the wild card no other claim stands before the shop, and set 101 stays
        // incomplete.
        collection.Set("unclaimedCards", Json::Array());
        collection.Set("currency", 20);
        profile.Set("collection", collection);
    });
    game().Home();
    game().Tap("CollectiblesButton");
    game().WaitFor("the album tab", [&] { return game().CanTap("DuplicatesShopButton"); });
    game().Tap("DuplicatesShopButton");
    game().Until("collectiblesDuplicatesShopPopup");
    game().Tap("ShopCard01/BuyButton");
    // The chest costs 15 of the 20. Its name stays in the profile as a debt until the claim
    // empties the field, which is what brings the overlay back after the kill.
    EXPECT_EQ(saved().currency, 5);
    EXPECT_EQ(saved().unclaimedDuplicateShopeReward, "collectiblesDuplicatesChest1");

    game().Restart();
    WaitForOverlay("RewardOverlayCollectiblesDuplicatesChest");
    // Read while the chest is shown but not yet claimed; the purchase itself has paid no coins
    // that this would miss.
    const int before = coins();
    TapUntil("the chest's claim", [] { return saved().unclaimedDuplicateShopeReward.empty(); });
    EXPECT_EQ(coins(), before + 150);
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + 150);
    EXPECT_TRUE(saved().unclaimedDuplicateShopeReward.empty());
}

TEST_F(AlbumPlay, TheWholeAlbumPaysOnceAndStartsOverForItsSecondRound)
{
    Launch(5, [](Json& profile) {
        AllButOne(profile);
        Json collection = profile["collection"];
        Json cards = Json::Array();
        // Six sets of six cards, ids 10101 to 10606, make the album full.
        for (int set = 101; set <= 106; ++set) {
            for (int card = 1; card <= 6; ++card) {
                cards.Add(Json::Object(
                    {{"id", set * 100 + card}, {"count", 1}, {"isViewed", true}, {"collectedDate", "20261201000000"}}));
            }
        }
        collection.Set("cards", cards).Set("unclaimedCards", Json::Array());
        // The sets are entered as already collected, so that their own rewards do not mix with the
        // album's 2500 coins.
        collection.Set("collectedSets", Json::Array({101, 102, 103, 104, 105, 106}));
        profile.Set("collection", collection);
    });
    WaitForOverlay("RewardOverlayCollectiblesChest");
    const int before = coins();
    // The tier counts finished rounds from 0. The claim raises it to 1 and clears the cards, so
    // after the restart there is no full album left to pay for again.
    TapUntil("the album's reward", [] { return saved().eventTier == 1; });
    EXPECT_EQ(coins(), before + 2500);
    EXPECT_TRUE(saved().cards.empty());

    game().Restart();
    WaitFor("the second round's start popup", [&] { return game().top() == "collectiblesStartPopup"; });
    EXPECT_EQ(coins(), before + 2500);
    // Tier 1 in the profile is the second round, which the popup titles as 02.
    EXPECT_TRUE(game().IsVisible("TitleTier02"));
}

} // namespace
} // namespace rummage
