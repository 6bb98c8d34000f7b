/*
 * Buys coin packs through the test store and checks prices, failures, delayed payments and the
 * record of a purchase. Coins are compared with the count taken before the first payment, and a
 * paid pack adds 1000. Store faults are switched by command while the game runs, and price files
 * can be replaced through an overlay folder.
 */
#include "engine/io/Files.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/purchases/ProfilePurchases.h"
#include "tests/scenarios/standins/StandInsTest.h"

namespace rummage {
namespace {

using testing::HasSubstr;

// Reads the live profile, so a granted pack counts before anything is saved.
int Coins()
{
    return Profile::instance().player().coins.value();
}

/// From the store tab, through the test sheet.
void PayForTheFirstCoinPack(Driver& game)
{
    // Scrolls the shop by 150 at a time until the pack's button can be tapped, waiting for the
    // movement to settle. After 30 drags it stops looking, and the tap below is tried regardless.
    for (int drags = 0; drags < 30 && !game.CanTap("CoinPack01/BuyButton"); ++drags) {
        game.Drag({10, 700}, {10, 550});
        game.Wait(1.5f);
    }
    game.Tap("CoinPack01/BuyButton");
    game.Wait(0.6f);
    game.Tap("TestStoreSheet/BuyButton");
    game.Wait(1);
}

TEST(StoreStandIn, PricesInTheCurrencyGivenAndSwitchesItsFaultsDuringARun)
{
    Driver game({.profile = PlayerAtLevel(26), .currency = "EUR"});
    game.Home();
    game.Tap("ShopButton");
    game.Wait(1);
    // 1.99 dollars at 1.1667 dollars a euro.
    EXPECT_THAT(game.TextOf("CoinPack01/PriceText"), HasSubstr("1.71"));
    const int before = Coins();

    Command(game, "fault store.fail PAYMENT_DECLINED");
    PayForTheFirstCoinPack(game);
    game.Until("purchaseFailed");
    // Closing the failure window leaves the shop open, so the second payment can start from there.
    game.Tap("ConfirmButton");
    Command(game, "fault store.fail off");
    PayForTheFirstCoinPack(game);
    game.Home();
    // Exactly one pack: the declined payment gave nothing.
    EXPECT_EQ(Coins(), before + 1000);
    const PurchaseRecord& record = Profile::instance().previousPurchases().purchases.back();
    EXPECT_EQ(record.originalCurrency, "EUR");
    // 1'710'000 millionths are the 1.71 euros shown in the shop.
    EXPECT_EQ(record.originalPrice, Decimal::FromMicros(1'710'000));
    // Turned back into dollars, 1.71 times 1.1667 is about 1.995, because the price was rounded to
    // cents; hence the tolerance.
    EXPECT_NEAR(record.price.ToDouble(), 1.99, 0.01);

    // A deferred payment looks failed to the player but stays pending. It is granted at the first
    // start after the fault is gone, which makes the second 1000.
    Command(game, "fault store.defer on");
    game.Tap("ShopButton");
    game.Wait(1);
    PayForTheFirstCoinPack(game);
    game.Until("purchaseFailed");
    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), before + 1000) << "the fault holds over a restart";
    Command(game, "fault store.defer off");
    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), before + 2000);

    EXPECT_EQ(RunCommand(game, "fault store.fail BROKE")["error"],
        "fault: store.fail needs off or a failure reason, as PAYMENT_DECLINED");
    EXPECT_EQ(RunCommand(game, "fault store.on on")["error"], "fault: there is no fault store.on");
}

TEST(StoreStandIn, AnOverlaidPriceListReplacesTheBuiltInOne)
{
    const TempDir overlay;
    // The path inside the overlay must match that of the built-in file for it to take its place.
    Files::WriteAt(overlay.path() / "platform/store/JSON/TestStorePrices.json", R"({"coinPack01": "0.49"})");
    Driver game({.profile = PlayerAtLevel(26), .dataOverlay = overlay.path()});
    game.Home();
    game.Tap("ShopButton");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("CoinPack01/PriceText"), "$0.49");
}

TEST(StoreStandIn, RefusesAnOverlaidFileThatStandsForNoneAndACurrencyWithNoRate)
{
    // A misspelt name or folder would leave the built-in file in play unnoticed.
    for (const char* misspelt :
        {"platform/store/JSON/TestStorePrice.json", "platfrom/store/JSON/TestStorePrices.json"}) {
        const TempDir overlay;
        // The content is valid JSON, so the refusal can only come from the path.
        Files::WriteAt(overlay.path() / misspelt, "{}");
        EXPECT_THROW(Driver({.dataOverlay = overlay.path()}), DriverError) << misspelt;
    }
    EXPECT_THROW(Driver({.currency = "XYZ"}), DriverError);
    // EUR has a rate of its own, as an earlier test shows, so here it is the negative rate that is
    // refused.
    EXPECT_THROW(Driver({.currency = "EUR", .dollarsPerUnit = -1}), DriverError);
}

} // namespace
} // namespace rummage
