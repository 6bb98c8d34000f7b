/*
 * Checks the sales that come back by rule and not by date: the remove-ads sale, the offer for
 * players who stopped paying, and the double pack beside them. Time is counted from START, and
 * Payer places the last purchase a given number of days before it, which decides whether and with
 * which product the lapsed payers' sale opens. Several tests take the trusted clock away, where a
 * sale that might be on reports OFFLINE and keeps its button, while one that is not for the player
 * reports NON_ACTIVE. The last test shows how a segmented sale lends its looks to the other sales'
 * buttons.
 */
#include "backend/OnlineTimeManager.h"
#include "base/JSONUtils.h"
#include "features/sales/storesales/doublepack/InAppPurchaseOfferManager.h"
#include "features/sales/storesales/inactivepayers/InactivePayersSaleManager.h"
#include "features/sales/storesales/removeads/RemoveAdsManager.h"
#include "features/sales/storesales/removeads/RemoveAdsSaleManager.h"
#include "profile/purchases/ProfilePurchases.h"
#include "store/StoreHooks.h"
#include "tests/scenarios/storesales/SaleScenario.h"

namespace rummage {
namespace {

// The Driver's own default time, so a game started without a .now begins exactly here and the
// offsets below are exact.
const DateTime START = DriverOptions().now;

/// One who last paid that many days ago.
Json Payer(double days)
{
    // Fractions of a day count, which lets a test stand just short of a limit, as 13.9 does before
    // 14.
    Json profile = PlayerAtLevel(16);
    profile.Edit("segmentation")
        .Set("sourceSegment", JSONUtils::EncodeEnum(SourceSegment::PAY))
        .Set("lastPurchaseDate", JSONUtils::EncodeDate(START.AddDays(-days)));
    return profile;
}

/// Buys from the open overlay, and checks that its coins arrive.
void BuyFromOverlay(Driver& game, const std::string& overlay)
{
    game.Wait(1);
    // Read before the purchase because the overlay closes with it. The comma is dropped to match
    // std::to_string.
    std::string shown = game.TextOf(overlay + "/RewardCoins/RewardAmountText");
    std::erase(shown, ',');
    const int before = Coins();
    Buy(game, overlay + "/BuyButton");
    game.Until("purchaseFeedback");
    game.Home();
    EXPECT_EQ(std::to_string(Coins() - before), shown);
    EXPECT_FALSE(game.IsVisible(overlay));
}

TEST(RemoveAdsSale, SellsOnceAndThenEveryOfferToRemoveAdsIsGone)
{
    Driver game({.profile = PlayerAtLevel(34)});
    game.Home();
    // While the sale runs, the double pack and the plain button are held back, as they too would
    // remove the ads.
    EXPECT_FALSE(InAppPurchaseOfferManager::IsMapButtonAvailable());
    EXPECT_FALSE(RemoveAdsManager::ShouldShowMapButton());
    game.Tap("RemoveAdsSaleButton");
    BuyFromOverlay(game, "RemoveAdsSaleOverlay");

    const Json transaction = LastTransaction(game);
    EXPECT_EQ(transaction["saleId"], "removeAdsSale");
    EXPECT_EQ(transaction["transactionSource"], "mapIcon");
    EXPECT_TRUE(Profile::instance().player().adsRemoved);
    // Unsold, the sale would be back after 48 hours and seven days; 30 days lie well past that, so
    // only the purchase can be keeping it away.
    SkipTo(game, START.AddDays(30));
    EXPECT_FALSE(RemoveAdsSaleManager::instance().IsActive());
    EXPECT_FALSE(InAppPurchaseOfferManager::IsMapButtonAvailable());
    EXPECT_FALSE(RemoveAdsManager::ShouldShowMapButton());
}

TEST(RemoveAdsSale, OpensByItselfOnceADayAndReturnsAWeekAfterItsEnd)
{
    Driver game(
        {.profile = PlayerAtLevel(29), .config = Json::Object({{"removeAdsSale.autoOpenPopupEveryDay", true}})});
    game.Home();
    const RemoveAdsSaleManager& sale = RemoveAdsSaleManager::instance();
    // Kept as a copy, because the manager's own end time may change once the sale starts again.
    const DateTime end = sale.endTime();
    EXPECT_NEAR((end - START).totalHours(), 48, 0.1);
    // An hour in, the day's opening is not due yet; a full day after the start it is.
    SkipTo(game, START.AddHours(1));
    EXPECT_FALSE(game.IsVisible("RemoveAdsSaleOverlay"));
    SkipTo(game, START.AddDays(1));
    EXPECT_TRUE(game.IsVisible("RemoveAdsSaleOverlay"));

    SkipTo(game, end);
    EXPECT_FALSE(game.IsVisible("RemoveAdsSaleOverlay"));
    EXPECT_FALSE(game.IsVisible("RemoveAdsSaleButton"));
    // The pause is checked on both sides: one minute before the seven days are up the sale is
    // still off, and at the exact moment it is on, nine days after START.
    SkipTo(game, end.AddDays(7).AddMinutes(-1));
    EXPECT_FALSE(sale.IsActive());
    SkipTo(game, end.AddDays(7));
    EXPECT_TRUE(sale.IsActive());
}

TEST(RemoveAdsSale, BoughtFromALostLevelItPlaysTheLevelOn)
{
    // The beginners' bundle is kept off the popup so that the remove-ads banner can take its
    // place.
    Driver game({.profile = PlayerAtLevel(29), .config = Json::Object({{"beginnersBundle.showInLostPopup", false}})});
    game.Home();
    game.Play();
    game.FillTray();
    game.WaitFor("the banner", [&] { return game.CanTap("remove ads/SaleBuyButton"); });
    Buy(game, "remove ads/SaleBuyButton");
    game.Until("purchaseFeedback");
    game.Back();
    game.Until("game");
    EXPECT_TRUE(Profile::instance().player().adsRemoved);
    // Winning proves that the level really goes on after the purchase and was not just left on the
    // screen.
    game.Win();
}

TEST(DoublePack, OpensAtItsLevelSurvivesACancelledPaymentAndSellsOnce)
{
    // With the remove-ads sale off, nothing holds the double pack back, and its popup opens
    // without a tap.
    Driver game({.profile = PlayerAtLevel(43), .config = Json::Object({{"removeAdsSale.enabled", false}})});
    game.Until("inAppPurchaseOffer");
    EXPECT_TRUE(InAppPurchaseOfferManager::IsMapButtonAvailable());
    TapWhenThere(game, "BuyButton");
    TapWhenThere(game, "TestStoreSheet/CloseButton");
    // A cancelled payment must lead back to the same offer, so that the player can try again.
    game.Until("purchaseFailed");
    game.Back();
    game.Until("inAppPurchaseOffer");

    const std::string shown = game.TextOf("CoinCount");
    const int before = Coins();
    Buy(game, "BuyButton");
    game.Home();
    EXPECT_EQ(std::to_string(Coins() - before), shown);
    EXPECT_TRUE(Profile::instance().player().adsRemoved);
    EXPECT_FALSE(InAppPurchaseOfferManager::IsMapButtonAvailable());
}

TEST(InactivePayersSale, TheAbsenceChoosesTheProduct)
{
    // The limits include their own day: 13.9 days bring no sale, 14 bring the A product and 30 the
    // B product.
    const std::pair<double, std::string> cases[]
        = {{13.9, ""}, {14, "inactivePayersSaleA2"}, {30, "inactivePayersSaleB2"}};
    for (const auto& [days, product] : cases) {
        Driver game({.profile = Payer(days)});
        game.Home();
        const InactivePayersSaleManager& sale = InactivePayersSaleManager::instance();
        // The product is asked for only while the sale is active; otherwise an empty text stands
        // for no sale.
        EXPECT_EQ(sale.IsActive() ? sale.productID() : "", product) << days;
    }
}

TEST(RecurringSales, StoreTilesLaidOutAsTheirOwnSellTheirProductWindowOrNot)
{
    // Without a window the lapsed payers' tile still names the sale's product, of no type.
    const std::pair<double, std::string> cases[] = {{1, "inactivePayersSale2"}, {30, "inactivePayersSaleB2"}};
    for (const auto& [days, product] : cases) {
        Driver game({.profile = Payer(days)});
        game.Home();
        // The tile's name is fixed, but its product follows the player: the tile named A1 sells B2
        // after 30 days.
        EXPECT_EQ(StoreHooks::TileProduct("inactivePayersSaleA1"), product) << days;
        EXPECT_EQ(StoreHooks::TileProduct("removeAdsSale"), "removeAdsSale");
        // A product's name is not a tile's name, so asking for one finds nothing.
        EXPECT_EQ(StoreHooks::TileProduct("inactivePayersSaleB2"), std::nullopt);
        EXPECT_EQ(StoreHooks::TileProduct("removeAds"), std::nullopt);
    }
}

TEST(InactivePayersSale, KeepsItsButtonWithoutTheClockAndEndsWithThePurchase)
{
    Driver game({.profile = Payer(40)});
    game.Home();
    SetClockKnown(game, false);
    // 40 days bring the B product, but without the clock its time cannot be told, so the sale
    // waits as OFFLINE and does not vanish.
    EXPECT_EQ(InactivePayersSaleManager::instance().status(), RecurringSaleManager::Status::OFFLINE);
    EXPECT_TRUE(game.IsVisible("InactivePayersSaleButton"));
    // The clock comes back before the purchase, since the sale has to be active again for its
    // overlay.
    SetClockKnown(game, true);

    game.Tap("InactivePayersSaleButton");
    BuyFromOverlay(game, "InactivePayersSaleOverlay");
    EXPECT_TRUE(Profile::instance().previousPurchases().WasPurchased("inactivePayersSaleB2"));
    EXPECT_EQ(LastTransaction(game)["saleName"], "inactivePayersSecondSale");
    EXPECT_FALSE(game.IsVisible("InactivePayersSaleButton"));
}

TEST(RecurringSales, WithoutTheClockOneWhomASaleIsNotForIsNotKeptWaitingForIt)
{
    // A never-paying player is no candidate for the lapsed payers' sale, clock or not.
    Driver game({.profile = PlayerAtLevel(34)});
    game.Home();
    SetClockKnown(game, false);
    EXPECT_EQ(InactivePayersSaleManager::instance().status(), RecurringSaleManager::Status::NON_ACTIVE);
    const RemoveAdsSaleManager& sale = RemoveAdsSaleManager::instance();
    EXPECT_EQ(sale.status(), RecurringSaleManager::Status::OFFLINE);
    EXPECT_TRUE(game.IsVisible("RemoveAdsSaleButton")) << "it stays while the clock is lost";

    // Being bought outweighs the missing clock: the status goes from OFFLINE to NON_ACTIVE without
    // waiting for the time to be known.
    RemoveAdsSaleManager::MarkPurchased();
    game.Step(2);
    EXPECT_EQ(sale.status(), RecurringSaleManager::Status::NON_ACTIVE);
    EXPECT_FALSE(game.IsVisible("RemoveAdsSaleButton")) << "bought, it goes at once";
    SetClockKnown(game, true);
}

TEST(RecurringSaleButtons, TakeTheirCountdownAndBadgeFromTheCurrentSegmentedSale)
{
    struct Row {
        const char* segmented; ///< Its changes to the segmented sale; null for none.
        bool countdown;
        const char* badge; ///< Empty for none.
    };
    // The countdown is hidden only in the second row, where a segmented sale turns off both the
    // timer and the discount. The discount flag alone still shows it, as the fourth row has it.
    // The badge needs both the flag and a percentage above 0, so the last row has none.
    const Row rows[] = {
        {nullptr, true, ""},
        {R"({"showTimerOnBtn": false, "showDiscountOnBtn": false, "offPercent": 30})", false, ""},
        {R"({"showTimerOnBtn": true, "showDiscountOnBtn": false, "offPercent": 30})", true, ""},
        {R"({"showTimerOnBtn": false, "showDiscountOnBtn": true, "offPercent": 30})", true, "-30%"},
        {R"({"showTimerOnBtn": true, "showDiscountOnBtn": true, "offPercent": 0})", true, ""},
    };
    // Each button comes with a player for whom its sale is on: one who has never paid, and one who
    // last paid 40 days ago.
    const std::pair<std::string, Json> buttons[]
        = {{"RemoveAdsSaleButton", PlayerAtLevel(34)}, {"InactivePayersSaleButton", Payer(40)}};
    for (const auto& [button, profile] : buttons) {
        for (const Row& row : rows) {
            SCOPED_TRACE(button + " " + (row.segmented ? row.segmented : "without a segmented sale"));
            const Json sales
                = row.segmented ? Json::Array({SegmentedSaleWith("s", Json::Parse(row.segmented))}) : Json::Array();
            Driver game({.profile = profile, .remote = RemoteSegmentedSales(sales)});
            game.Home();
            ASSERT_TRUE(game.IsVisible(button));
            EXPECT_EQ(game.IsVisible(button + "/Tag"), row.countdown);
            // The badge's text is read only when the badge is visible, and a hidden one counts as
            // empty to match the table.
            const bool hasBadge = game.IsVisible(button + "/DiscountBadge");
            EXPECT_EQ(hasBadge ? game.TextOf(button + "/DiscountText") : "", row.badge);

            // Without the clock the button stays but loses both the countdown and the badge,
            // whatever the row says.
            OnlineTimeManager::instance().cheatForceOffline = true;
            game.Step(2);
            EXPECT_TRUE(game.IsVisible(button)) << "it stays while the clock is lost";
            EXPECT_FALSE(game.IsVisible(button + "/Tag"));
            EXPECT_FALSE(game.IsVisible(button + "/DiscountBadge"));
            OnlineTimeManager::instance().cheatForceOffline = false;

            // Three hours outlast the segmented sale but not the button's own, so each row ends
            // with the plain look of the first: a countdown and no badge.
            SkipTo(game, START.AddHours(3));
            EXPECT_TRUE(game.IsVisible(button + "/Tag")) << "the segmented sale is over, and its looks with it";
            EXPECT_FALSE(game.IsVisible(button + "/DiscountBadge"));
        }
    }
}

} // namespace
} // namespace rummage
