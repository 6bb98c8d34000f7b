/*
 * Plays the pick one sale through the driver: a weekly window of one day in which the player buys
 * one of three bundles or all three together. The purchase history in the profile chooses which
 * bundles fill the three places, and one purchase closes the sale until the next window. The tests
 * therefore prepare the history first, open the popup from home, and compare prices, wallet and
 * status before and after restarts. Payments that clear late, a popup left open past the end and a
 * data file with a missing bundle are covered too.
 */
#include "base/JSONUtils.h"
#include "engine/io/Files.h"
#include "features/sales/offers/pickone/PickOneSaleManager.h"
#include "platform/store/TestStore.h"
#include "profile/sales/ProfileOfferSales.h"
#include "tests/scenarios/storesales/SaleScenario.h"

#include <unistd.h>

#include <filesystem>

namespace rummage {
namespace {

using Status = PickOneSaleStatus;

/// With the window's weekday on Wednesday, the driver's first day, Tuesday 12:00, lies in the window from Tuesday
/// 2026-12-15 11:00 to Wednesday 11:00 UTC.
const DateTime WINDOW_END = DateTime(2026, 12, 16, 11, 0, 0);
// The button for all three bundles; its price is read from the TextContainer below it, as with the
// cards.
const std::string BUY_ALL = "BottomBarPanel/BuyButton";

// Fetched anew on each call, so the checks after a restart do not rest on an earlier reference.
PickOneSaleManager& Sale()
{
    return PickOneSaleManager::instance();
}

// Places count from 1, the same number the transaction reports as its slot: Card(2) is
// SaleCard02/BuyButton, the middle one.
std::string Card(int place)
{
    return fmt::format("SaleCard0{}/BuyButton", place);
}

/// The right side has room for its button, and no other sale's popup takes its turn at home.
Json Settings()
{
    return Json::Object({{"pickOneSale.dayOfWeek", 3}, {"flashSale.enabled", false}, {"removeAdsSale.enabled", false},
        {"endlessSale.enabled", false}, {"customEndlessSale.enabled", false}, {"chainSale.enabled", false},
        {"starSale.enabled", false}, {"generalStoreSale.midweekEnabled", false},
        {"generalStoreSale.weekendEnabled", false}});
}

/// A player past the sale's level who has bought `products` before.
DriverOptions Player(std::initializer_list<const char*> products = {})
{
    // The old purchases are dated well before the window, so they choose the bundles without
    // counting as the purchase that ends the sale.
    Json profile = PlayerAtLevel(30);
    Json purchases = Json::Array();
    for (const char* product : products)
        purchases.Add(Json::Object({{"product", product}, {"date", JSONUtils::EncodeDate(DateTime(2026, 11, 2))}}));
    profile.Set("previousPurchases", Json::Object({{"purchases", purchases}}));
    return {.profile = profile, .config = Settings()};
}

// Needs the home screen and a running sale, since the button is gone once the sale is over.
void OpenPopup(Driver& game)
{
    TapWhenThere(game, "PickOneSaleButton");
    game.Until("pickOneSale");
}

// One win from level 21 unlocks the sale, so the same player is seen locked, buying, finished for
// this week and active in the next.
TEST(PickOneSale, UnlocksAtItsLevelAndOnePurchaseEndsItsWindowAndIsPaidOnce)
{
    Driver game({.profile = PlayerAtLevel(21), .config = Settings()});
    game.Home();
    EXPECT_EQ(Sale().status(), Status::LOCKED);
    game.Play();
    game.Win();
    game.Home();
    ASSERT_EQ(Sale().status(), Status::ACTIVE);
    EXPECT_EQ(Sale().endTime(), WINDOW_END);
    EXPECT_EQ(Sale().startDateID(), "512026");
    EXPECT_TRUE(game.IsVisible("PickOneSaleButton"));

    OpenPopup(game);
    EXPECT_EQ(game.TextOf(Card(1) + "/TextContainer"), "$1.99") << "a player who never paid sees bundles 01 to 03";
    EXPECT_EQ(game.TextOf(Card(3) + "/TextContainer"), "$4.99");
    EXPECT_EQ(game.TextOf(BUY_ALL + "/TextContainer"), "$7.99");
    EXPECT_EQ(game.TextOf("DiscountText"), "30% off");
    const int coins = Coins();
    const int magnets = Magnets();
    // Clears the earlier events, so that the transaction read after the purchase is the one it
    // caused.
    game.TakeEvents();
    BuyAndCloseThanks(game, Card(2));
    const Json transaction = LastTransaction(game);
    // The comparison is exact, and the reported name ends in a space.
    EXPECT_EQ(transaction["saleName"], "pickOneSaleRedesign ");
    EXPECT_EQ(transaction["transactionSlot"], 2);
    EXPECT_EQ(transaction["transactionSource"], "mapIcon");
    EXPECT_EQ(transaction["userSaleBundle"], "pick_one_sale_02");
    EXPECT_EQ(Coins(), coins + 1980) << "the middle place's list of bundle 02";
    EXPECT_EQ(Magnets(), magnets + 1);
    EXPECT_FALSE(game.IsVisible("pickOneSale"));
    game.Wait(2);
    EXPECT_EQ(Sale().status(), Status::OVER);
    EXPECT_FALSE(game.IsVisible("PickOneSaleButton"));

    // Checks that the saved purchase keeps the sale over and that its coins are not paid again.
    game.Restart();
    game.Home();
    EXPECT_EQ(Sale().status(), Status::OVER);
    EXPECT_EQ(Coins(), coins + 1980);

    SkipTo(game, WINDOW_END.AddSeconds(1));
    EXPECT_EQ(Sale().endTime(), WINDOW_END.AddDays(7)) << "the window rolls over to next week";
    // A window lasts one day, so six days after this one's end, on Tuesday 2026-12-22 at 11:00,
    // the next one has just begun.
    SkipTo(game, WINDOW_END.AddDays(6));
    EXPECT_EQ(Sale().status(), Status::ACTIVE) << "the next window clears the purchase";
}

// Purchases that are not coin packs do not move the offer, so removeAds gives the same prices as
// an empty history. Of several coin packs the largest decides: coinPack01 with coinPack02 starts
// at $6.99, and coinPack04 at $12.99.
TEST(PickOneSale, OffersTheBundlesAroundTheLargestCoinPurchase)
{
    const struct {
        std::initializer_list<const char*> purchases;
        const char* first;
        const char* buyAll;
    } cases[] = {
        {{}, "$1.99", "$7.99"},
        {{"removeAds"}, "$1.99", "$7.99"},
        {{"coinPack01", "coinPack02"}, "$6.99", "$21.99"},
        {{"coinPack04"}, "$12.99", "$35.99"},
    };
    for (const auto& [purchases, first, buyAll] : cases) {
        // A driver for each case, because the history is part of the profile it starts with.
        Driver game(Player(purchases));
        game.Home();
        ASSERT_EQ(Sale().status(), Status::ACTIVE);
        OpenPopup(game);
        EXPECT_EQ(game.TextOf(Card(1) + "/TextContainer"), first) << purchases.size();
        EXPECT_EQ(game.TextOf(BUY_ALL + "/TextContainer"), buyAll) << purchases.size();
    }
}

// The three places pay 1000, 1980 and 3360 coins, 6340 together. The payment is deferred, so the
// rewards have to be found again at the next start, without the popup that sold them.
TEST(PickOneSale, BuyingAllThreePaysWhatThePlacesShowAlsoWhenThePaymentClearsAtTheNextStart)
{
    Driver game(Player());
    game.Home();
    OpenPopup(game);
    const int coins = Coins();
    // Makes the store hold the payment back after the player has confirmed it; until it clears the
    // sale must stay active.
    TestStore::faults().defer = true;
    TapWhenThere(game, BUY_ALL);
    TapWhenThere(game, "TestStoreSheet/BuyButton");
    game.Wait(2);
    EXPECT_EQ(Sale().status(), Status::ACTIVE);

    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), coins + 1000 + 1980 + 3360);
    EXPECT_EQ(Sale().status(), Status::OVER);
    // The second start finds the payment already settled and must leave the wallet alone.
    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), coins + 1000 + 1980 + 3360);
    EXPECT_FALSE(game.IsVisible("PickOneSaleButton"));
}

TEST(PickOneSale, APopupLeftOpenPastItsWindowClosesHavingSoldNothing)
{
    Driver game(Player());
    game.Home();
    OpenPopup(game);
    // Skip takes seconds. From Tuesday at 12:00 the window has about 23 hours left, and the added
    // 60 seconds put the clock clearly past its end.
    game.Skip((WINDOW_END - Clock::utcNow()).totalSeconds() + 60);
    game.Wait(2);
    EXPECT_FALSE(game.IsVisible("pickOneSale"));
    EXPECT_FALSE(game.IsVisible("TestStoreSheet"));
    // By now the sale has rolled over to its next window, so a purchase recorded here would use up
    // that one.
    EXPECT_FALSE(Profile::instance().pickOneSale().userHasPurchased) << "next week's sale is left alone";
}

// Bundles are counted up from 01 until a number is missing: with 1, 2, 4 and 5 in the file the
// count is 2. Filling three places takes at least three bundles, so the sale stays over.
TEST(PickOneSale, BundlesPastAGapInTheirNumbersAreLeftOut)
{
    // The process id in the name keeps test processes running side by side from sharing the
    // folder.
    const std::filesystem::path overlay
        = std::filesystem::temp_directory_path() / fmt::format("pickOneGap{}", ::getpid());
    const std::filesystem::path file = overlay / "features/sales/offers/JSON/PickOneSale.json";
    std::filesystem::create_directories(file.parent_path());
    Json products = Json::Array();
    for (const int number : {1, 2, 4, 5}) {
        // The same coins serve for the three places' lists, since this test looks at how many
        // bundles there are and not at what they pay.
        const Json coins
            = Json::Array({Json::Object({{"type", "currency"}, {"subType", "coins"}, {"quantity", number * 1000}})});
        products.Add(Json::Object(
            {{"id", fmt::format("pick_one_sale_0{}", number)}, {"set1", coins}, {"set2", coins}, {"set3", coins}}));
    }
    Files::WriteAt(file, Json::Object({{"products", products}}).Dump());
    // The history points at larger bundles, yet those after the gap must not be offered.
    DriverOptions options = Player({"coinPack04"});
    options.dataOverlay = overlay;
    Driver game(options);
    game.Home();
    EXPECT_EQ(Sale().bundleCount(), 2);
    EXPECT_EQ(Sale().status(), Status::OVER) << "two bundles cannot fill three places";
    EXPECT_FALSE(game.IsVisible("PickOneSaleButton"));
}

} // namespace
} // namespace rummage
