/*
 * Follows the flash sale through its life: unlocked by level, started in a dated window, ended by
 * purchase, time limit or withdrawal, and remembered as passed. Player fixes the level and date,
 * and CurrentPack adds up what the running sale holds, so that a test can work out the expected
 * balance before it buys. Some tests restart the game, because a payment or an ended sale must
 * come out the same in the next run.
 */
#include "features/sales/storesales/flash/FlashSaleManager.h"
#include "level/Level.h"
#include "platform/store/TestStore.h"
#include "profile/sales/ProfileFlashSale.h"
#include "store/StoreHooks.h"
#include "store/StoreManager.h"
#include "tests/scenarios/storesales/SaleScenario.h"

namespace rummage {
namespace {

DriverOptions Player(int level = 42, DateTime now = DateTime(2026, 12, 20, 12))
{
    return {.profile = PlayerAtLevel(level), .now = now, .remote = Json::Object()};
}

struct Pack {
    int coins = 0;
    int magnets = 0;
};

// Adds up the rewards by type, so two coin rewards count as one sum and other types are left out.
// It needs a running sale, since currentSale() is null without one, and so it is called before the
// purchase that ends the sale.
Pack CurrentPack()
{
    Pack pack;
    for (const Reward& reward : FlashSaleManager::instance().currentSale()->parsedRewards) {
        pack.coins += reward.type == Reward::Type::COIN ? reward.amount : 0;
        pack.magnets += reward.type == Reward::Type::MAGNET ? reward.amount : 0;
    }
    return pack;
}

TEST(FlashSale, OneIsOnWheneverTheGameIsStarted)
{
    Driver game(Player());
    game.Home();
    // 40 steps of 97 days cover 3880 days, over ten years. As 97 is 13 weeks and 6 days, the
    // weekday also shifts with each step.
    for (int step = 0; step < 40; ++step) {
        game.Skip(97 * 24 * HOUR);
        game.Step(2);
        const FlashSale* sale = FlashSaleManager::instance().currentSale();
        ASSERT_TRUE(sale && FlashSaleManager::instance().isStateActive()) << step;
        // The store product has no payouts of its own; the contents come from the sale's rewards,
        // which CurrentPack reads.
        EXPECT_TRUE(StoreManager::FindProduct(sale->productId)->payouts.empty());
    }
}

TEST(FlashSale, AStoreTileLaidOutAsItsOwnSellsTheCurrentSaleOnlyWhileThereIsOne)
{
    // Level 20 has no sale and level 42 has one, so both the empty and the filled tile are seen.
    for (const int level : {20, 42}) {
        Driver game(Player(level));
        game.Home();
        const FlashSale* sale = FlashSaleManager::instance().currentSale();
        EXPECT_EQ(StoreHooks::TileProduct("flashsale"), sale ? std::optional(sale->productId) : std::nullopt) << level;
        EXPECT_EQ(sale != nullptr, level == 42);
        EXPECT_EQ(StoreHooks::TileProduct("flashsale1"), std::nullopt);
    }
}

TEST(FlashSale, TheOverlayPaysWhatItShowsOnceEvenAfterACancelledTry)
{
    Driver game(Player());
    game.Home();
    const Pack pack = CurrentPack();
    const int coins = Coins();
    const int magnets = Magnets();
    TapAndSettle(game, "FlashSaleButton");
    // A fifth of the coins is shown as free and the rest as bought: 1000 would read 800 and "+200
    // free". The rounded fifth is subtracted, so the two always add up to the pack.
    EXPECT_EQ(game.TextOf("FlashSaleOverlay/RewardCoins"), std::to_string(pack.coins - pack.coins / 5));
    EXPECT_EQ(game.TextOf("FlashSaleOverlay/RewardCoinsFree"), fmt::format("+{} free", pack.coins / 5));

    TapAndSettle(game, "FlashSaleOverlay/BuyButton");
    TapAndSettle(game, "TestStoreSheet/CloseButton");
    // Closes whatever the cancelled payment left on top, so that the overlay's button can be
    // tapped again.
    if (game.top() != "mainScreen")
        game.Back();
    game.Wait(1);
    EXPECT_EQ(Coins(), coins);

    BuyAndCloseThanks(game, "FlashSaleOverlay/BuyButton");
    EXPECT_FALSE(game.IsVisible("FlashSaleOverlay"));
    // The balance is checked only after a restart, so a payment handled twice would show up here.
    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), coins + pack.coins);
    EXPECT_EQ(Magnets(), magnets + pack.magnets);
    EXPECT_FALSE(game.IsVisible("FlashSaleButton"));
}

TEST(FlashSale, APaymentThatClearsInALaterRunPaysAndEndsIt)
{
    Driver game(Player());
    game.Home();
    // Worked out while the sale still runs, as CurrentPack has nothing to read once it has ended.
    const int expected = Coins() + CurrentPack().coins;
    TestStore::faults().defer = true;
    TapAndSettle(game, "FlashSaleButton");
    TapAndSettle(game, "FlashSaleOverlay/BuyButton");
    TapAndSettle(game, "TestStoreSheet/BuyButton");
    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), expected);
    EXPECT_FALSE(game.IsVisible("FlashSaleButton"));
}

TEST(FlashSale, ItRunsForItsTimeLimitAndNeverPastItsWindow)
{
    Driver game(Player(42, DateTime(2026, 12, 15, 22)));
    game.Home();
    const FlashSaleManager& manager = FlashSaleManager::instance();
    // At 22:00 only two hours are left until the window closes at midnight, which cuts the sale's
    // time short.
    EXPECT_NEAR(manager.timeRemaining().totalHours(), 2, 0.1);

    TapAndSettle(game, "FlashSaleButton");
    game.Skip(2 * HOUR);
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("FlashSaleOverlay")) << "it must not sell the next sale under the last one's picture";
    EXPECT_EQ(manager.currentSale()->id, "flash20261216");
    // The next sale starts as the last one ends and gets its full six hours, so it is over at
    // 06:00.
    EXPECT_NEAR(manager.timeRemaining().totalHours(), 6, 0.1);

    game.Skip(6 * HOUR);
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("FlashSaleButton"));
    // Its window is still open, as other tests find the same sale days later, but a sale that has
    // used up its time must not start afresh with the game.
    game.Restart();
    game.Home();
    EXPECT_FALSE(game.IsVisible("FlashSaleButton"));
}

TEST(FlashSale, ADeviceClockSetBackDoesNotHoldBackTheNextSale)
{
    const DateTime nextWindow(2026, 1, 16);
    Driver game(Player(42, nextWindow.AddHours(-12)));
    game.Home();
    // Starting the game brings up a sale, so eight hours pass first to let it run out; only then
    // can a new one be told from the old.
    SkipTo(game, nextWindow.AddHours(-4));
    ASSERT_FALSE(FlashSaleManager::instance().isStateActive());
    SetDeviceClockBack(game, 6 * HOUR);
    SkipTo(game, nextWindow.AddHours(0.5));
    game.Wait(61);
    EXPECT_TRUE(FlashSaleManager::instance().isStateActive());
}

TEST(FlashSale, AWinUnlocksItAndItsOverlayThenRests)
{
    Driver game(Player(33));
    game.Home();
    EXPECT_FALSE(game.IsVisible("FlashSaleButton"));
    // Level 33 is just too low: the button that was missing before this win is there after it.
    const bool first = OpensAfterAWin(game, "FlashSaleOverlay");
    EXPECT_TRUE(game.IsVisible("FlashSaleButton"));
    EXPECT_TRUE(first);
    EXPECT_FALSE(OpensAfterAWin(game, "FlashSaleOverlay"));
}

TEST(FlashSale, ASaleThatIsWithdrawnEndsAloneAndTheRestIsRemembered)
{
    DriverOptions options = Player();
    // The saved sale is one the game does not know, and the sale of the current window is already
    // marked as passed. The unknown one must join the end of the list without clearing it, or the
    // passed sale would start again.
    options.profile.Edit("flashSale")
        .Set("currentSaleId", "withdrawn")
        .Set("passedSales", Json::Array({"flash20261216"}));
    Driver game(options);
    game.Home();
    EXPECT_EQ(Profile::instance().flashSale().passedSales, (std::vector<std::string>{"flash20261216", "withdrawn"}));
    EXPECT_FALSE(game.IsVisible("FlashSaleButton"));
}

TEST(FlashSale, ItsBannerOnALossPopupPaysAndRevives)
{
    DriverOptions options = Player();
    // The other two offers are switched off so that the popup's banner is left to the flash sale.
    options.config = Json::Object({{"beginnersBundle.showInLostPopup", false}, {"removeAdsSale.enabled", false}});
    Driver game(options);
    game.Home();
    game.Play();
    const int expected = Coins() + CurrentPack().coins;
    game.FillTray();
    game.Until("collectorFull");
    game.Wait(1);
    BuyAndCloseThanks(game, "flash sale flash20261216/SaleBuyButton");
    game.Until("game");
    EXPECT_EQ(Coins(), expected);
    game.WaitFor("the revive", [] { return Level::current()->state() == Level::State::GAME_ON; });
    EXPECT_FALSE(FlashSaleManager::instance().isStateActive());
}

} // namespace
} // namespace rummage
