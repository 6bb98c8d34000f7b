/*
 * Launches the game with segmented sales handed over as remote parameters, then checks which ones
 * are held, what the overlay and the store's carousel pay, and when a sale disappears. PlayerWith
 * joins a saved profile to those sales, and a Driver built from the result goes home before a test
 * looks at managers or buttons. HeldIds and the shared coin and magnet counters read live
 * singletons, so a balance is copied before a purchase and compared with the one after it.
 */
#include "features/sales/storesales/segmented/SegmentedSaleManager.h"
#include "home/MainScreen.h"
#include "tests/scenarios/storesales/SaleScenario.h"

namespace rummage {
namespace {

DriverOptions PlayerWith(const Json& sales, int level = 12)
{
    return {.profile = PlayerAtLevel(level), .remote = RemoteSegmentedSales(sales)};
}

std::vector<std::string> HeldIds()
{
    std::vector<std::string> ids;
    for (const auto& sale : SegmentedSaleManager::instance().sales())
        ids.push_back(sale->id());
    return ids;
}

void OpenStore(Driver& game)
{
    MainScreen::instance().SetPanel(MainScreen::PanelType::STORE);
    game.Wait(1);
}

TEST(SegmentedSale, OnlySoundSalesAreHeldAndTheHighestUnlockedIsCurrent)
{
    const auto with = [](const char* id, const char* changes) { return SegmentedSaleWith(id, Json::Parse(changes)); };
    // The player is on level 12, so "locked", which needs 13, is held but cannot be current
    // despite its priority of 9. "high" and "tied" share priority 5, and the one listed first is
    // expected to win.
    Driver game(PlayerWith(Json::Array({
        with("low", R"({"priority": 2})"),
        with("high", R"({"priority": 5})"),
        with("tied", R"({"priority": 5})"),
        with("locked", R"({"priority": 9, "minimumLevel": 13})"),
        with("noProduct", R"({"productId": "segmentedSale99"})"),
        with("noLook", R"({"uiSet": "unknown"})"),
        with("tooLate", R"({"endTime": "202612151300"})"),
        with("empty", R"({"rewards": [{"type": "coin", "amount": 0}, {"type": "what", "amount": 3}]})"),
        with("twoCoins", R"({"rewards": [{"type": "coin", "amount": 5}, {"type": "coin", "amount": 5}]})"),
    })));
    game.Home();
    EXPECT_EQ(HeldIds(), (std::vector<std::string>{"low", "high", "tied", "locked"}));
    EXPECT_EQ(SegmentedSaleManager::instance().currentSale()->id(), "high");
}

TEST(SegmentedSale, TheOverlayPaysWhatItShowsOnce)
{
    Driver game(
        PlayerWith(Json::Array({SegmentedSaleWith("a", Json::Object({{"productId", "segmentedSaleRemoveAds3"}}))})));
    game.Home();
    const int coins = Coins();
    const int magnets = Magnets();
    TapAndSettle(game, "SegmentedSaleButton");
    EXPECT_EQ(game.TextOf("SegmentedSaleOverlay/RewardCoins"), "1500");
    EXPECT_EQ(game.TextOf("SegmentedSaleOverlay/RewardsContainer"), "x2");
    EXPECT_EQ(game.TextOf("SegmentedSaleOverlay/BuyButton"), "$2.99");
    EXPECT_TRUE(game.IsVisible("SegmentedSaleOverlay/RewardNoAds"));
    BuyAndCloseThanks(game, "SegmentedSaleOverlay/BuyButton");
    // After a restart the checks below see what was saved, not just what the purchase left in
    // memory.
    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), coins + 1500);
    EXPECT_EQ(Magnets(), magnets + 2);
    EXPECT_TRUE(Profile::instance().player().adsRemoved);
    EXPECT_FALSE(game.IsVisible("SegmentedSaleButton"));
}

TEST(SegmentedSale, ItsTimeLimitOutlastsARestartAndEndsItsOverlay)
{
    DriverOptions options
        = PlayerWith(Json::Array({SegmentedSaleWith("a", Json::Object({{"productId", "segmentedSaleRemoveAds3"}}))}));
    // With ads already removed, the sale is expected to fall back from the product that removes
    // them to plain "segmentedSale3".
    options.profile.Edit("player").Set("adsRemoved", true);
    Driver game(options);
    game.Home();
    game.Skip(HOUR);
    game.Restart();
    game.Home();
    const auto sale = SegmentedSaleManager::instance().currentSale();
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->productID(), "segmentedSale3");
    EXPECT_NEAR(sale->timeRemaining().totalMinutes(), 60, 2);

    TapAndSettle(game, "SegmentedSaleButton");
    // The limit is 120 minutes: the first hour passed before the restart, and this one uses up the
    // rest while the overlay is open.
    game.Skip(HOUR);
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("SegmentedSaleOverlay"));
    EXPECT_FALSE(game.IsVisible("SegmentedSaleButton"));
}

TEST(SegmentedSale, TheBuiltInStarterOfferOpensOnceAsItUnlocks)
{
    Driver game({.profile = PlayerAtLevel(18)});
    game.Home();
    EXPECT_FALSE(game.IsVisible("SegmentedSaleButton"));
    // The win takes the player from level 18 to 19, which brings the offer up; the next win must
    // not open it again.
    EXPECT_TRUE(OpensAfterAWin(game, "SegmentedSaleOverlay"));
    EXPECT_FALSE(OpensAfterAWin(game, "SegmentedSaleOverlay"));
}

TEST(SaleCarousel, ItTurnsByItselfAndSellsThePageInView)
{
    // These rewards replace the default list whole, so "big" pays 4000 coins and no magnets.
    const Json big = Json::Parse(R"({"priority": 5, "rewards": [{"type": "coin", "amount": 4000}]})");
    Driver game(PlayerWith(Json::Array({SegmentedSaleWith("big", big), SegmentedSaleWith("small")})));
    game.Home();
    OpenStore(game);
    const int coins = Coins();
    EXPECT_TRUE(game.CanTap("segmented small/SaleBuyButton"));
    EXPECT_FALSE(game.CanTap("segmented big/SaleBuyButton"));
    // Nothing is swiped: the wait alone must bring "big" into view, as a page out of view cannot
    // be tapped.
    game.Wait(4);
    BuyAndCloseThanks(game, "segmented big/SaleBuyButton");
    EXPECT_EQ(Coins(), coins + 4000);
    EXPECT_EQ(HeldIds(), std::vector<std::string>{"small"});
}

TEST(SaleCarousel, ASaleThatEndsLeavesAStoreThatHasBeenHiddenBefore)
{
    Driver game(PlayerWith(Json::Array({SegmentedSaleWith("a")})));
    game.Home();
    OpenStore(game);
    // Going home hides the store, so the sale later runs out in a panel that has been hidden and
    // shown again.
    game.Home();
    game.Play();
    game.Win();
    game.Home();
    OpenStore(game);
    EXPECT_TRUE(game.CanTap("segmented a/SaleBuyButton"));
    game.Skip(2 * HOUR);
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("SaleContainer"));
}

} // namespace
} // namespace rummage
