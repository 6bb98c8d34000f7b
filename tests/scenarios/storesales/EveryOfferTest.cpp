/*
 * Buys each kind of offer from each place that sells it, and compares what is shown with what the
 * player's wallet gains. Player prepares a day on which the sales overlap, and
 * ExpectToPayWhatItShows reads the offer, buys it and checks the gains. The EverySale suite runs
 * three such purchases for each Offer row: from the home overlay, from the store page and from the
 * banner after a lost level. The tests after it cover offers that appear, combine or pay out under
 * special conditions.
 */
#include "backend/OnlineTimeManager.h"
#include "base/JSONUtils.h"
#include "level/Level.h"
#include "platform/store/TestStore.h"
#include "profile/core/ProfileSegmentation.h"
#include "tests/scenarios/store/Takings.h"
#include "tests/scenarios/storesales/SaleScenario.h"

namespace rummage {
namespace {

/// A Wednesday of a season: every sale for one who has never paid is running.
const DateTime BUSY_DAY(2026, 12, 23, 12);

// The options for one game on BUSY_DAY. A lapsed player last paid 20 days earlier, on 3 December,
// which is long enough for the inactive payers' sale.
DriverOptions Player(bool hasLapsed = false, int level = 56)
{
    Json profile = PlayerAtLevel(level);
    if (hasLapsed) {
        profile.Edit("segmentation")
            .Set("sourceSegment", JSONUtils::EncodeEnum(SourceSegment::PAY))
            .Set("lastPurchaseDate", JSONUtils::EncodeDate(BUSY_DAY.AddDays(-20)));
    }
    // The banner costs each side a button, and so many sales need them all: the star sale of that week is left out.
    return {.profile = profile,
        .now = BUSY_DAY,
        .config = Json::Object({{"ads.banners.showOnMainScreen", false}, {"starSale.enabled", false}})};
}

void ExpectToPayWhatItShows(Driver& game, const std::string& offer, const std::string& button)
{
    const std::string path = offer + "/" + button;
    game.WaitFor(path, [&] { return game.CanTap(path); });
    // The offer is read and the wallet noted before the purchase, because the offer may be gone
    // after it.
    const Takings shown = ShownOn(offer);
    const Wallet before;
    Buy(game, path);
    // An overlay from which nothing could be read would otherwise match a purchase that paid
    // nothing.
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(before.gains(), shown);

    // A second wallet, taken once the payment has arrived, shows that confirming the thanks does
    // not pay it out again.
    const Wallet after;
    if (game.top() == "purchaseFeedback")
        TapAndSettle(game, "ConfirmButton");
    EXPECT_EQ(after.gains(), Takings());
}

// One row of the suite. The page name also finds the banner on the time-up popup, so one field
// serves both places.
struct Offer {
    std::string name;
    std::string button;
    std::string overlay;
    std::string page;
    bool isForLapsedPayers = false;

    // GoogleTest calls this to print a parameter, and PrintToStringParamName makes the test's name
    // from it. A name must therefore be unique and hold no spaces, unlike the page names.
    friend void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }
};

class EverySale : public testing::TestWithParam<Offer> {
protected:
    void SetUp() override { game.Home(); }

    // Built anew for each test from its parameter, so no purchase carries over from one test to
    // another.
    Driver game{Player(GetParam().isForLapsedPayers)};
};

TEST_P(EverySale, PaysWhatItsOverlayShowsAndEnds)
{
    TapWhenThere(game, GetParam().button);
    ExpectToPayWhatItShows(game, GetParam().overlay, "BuyButton");
    // Taken after the purchase and compared after the restart, so a payment handled a second time
    // at the next start would show as a gain.
    const Wallet paid;
    game.Restart();
    game.Home();
    EXPECT_EQ(paid.gains(), Takings());
    game.Tap("ShopButton");
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible(GetParam().page));
}

TEST_P(EverySale, PaysWhatItsPageInTheStoreShowsAndEnds)
{
    game.Tap("ShopButton");
    game.Wait(1);
    ExpectToPayWhatItShows(game, GetParam().page, "SaleBuyButton");
    EXPECT_FALSE(game.IsVisible(GetParam().page));
}

TEST_P(EverySale, PaysWhatItsBannerShowsWhenTheTimeIsUpAndRevives)
{
    game.Play();
    // No move is made: the level's own clock has to run down to bring up the popup.
    game.WaitFor(
        "the time to run out", [&] { return game.top() == "timeUp"; }, 600);
    game.Wait(1);
    ExpectToPayWhatItShows(game, GetParam().page, "SaleBuyButton");
    game.WaitFor("the revive", [] { return Level::current()->state() == Level::State::GAME_ON; });
}

INSTANTIATE_TEST_SUITE_P(Sales, EverySale,
    testing::Values(Offer{"Flash", "FlashSaleButton", "FlashSaleOverlay", "flash sale flash20261216"},
        Offer{"Segmented", "SegmentedSaleButton", "SegmentedSaleOverlay", "segmented treasure"},
        Offer{"RemoveAds", "RemoveAdsSaleButton", "RemoveAdsSaleOverlay", "remove ads"},
        Offer{"InactivePayers", "InactivePayersSaleButton", "InactivePayersSaleOverlay", "inactive players", true}),
    testing::PrintToStringParamName());

TEST(HomeOffers, TheDoublePacksButtonSellsItOnceThereIsRoom)
{
    DriverOptions options = Player();
    options.size = {540, 960};
    // The dated offers of those days would keep the room.
    options.config.Set("customEndlessSale.enabled", false)
        .Set("chainSale.enabled", false)
        .Set("foodTruckSale.enabled", false)
        .Set("mixAndMatchSale.enabled", false);
    Driver game(options);
    game.Home();
    // These three must be there first, for they take the room that the double pack's button waits
    // for.
    for (const char* button : {"SegmentedSaleButton", "RemoveAdsSaleButton", "FlashSaleButton"})
        EXPECT_TRUE(game.CanTap(button)) << button;

    // One hour more than the 48 for which the remove-ads sale runs, so its button has made way.
    game.Skip(49 * HOUR);
    game.WaitFor("SaleButton", [&] { return game.CanTap("SaleButton"); });
    EXPECT_TRUE(game.IsVisible("SaleButton/Tag"));
    // The flag sits in a shared singleton and stays on until cleared, so it is switched off again
    // before the purchase.
    OnlineTimeManager::instance().cheatForceOffline = true;
    game.Step(2);
    EXPECT_FALSE(game.IsVisible("SaleButton/Tag")) << "its words are hidden without the clock";
    OnlineTimeManager::instance().cheatForceOffline = false;
    game.Step(2);
    EXPECT_TRUE(game.IsVisible("SaleButton/Tag"));

    TapWhenThere(game, "SaleButton");
    ExpectToPayWhatItShows(game, "inAppPurchaseOffer", "BuyButton");
    game.Home();
    EXPECT_FALSE(game.IsVisible("SaleButton"));
}

TEST(HomeOffers, ThePlainButtonRemovesAdsAndNothingElse)
{
    Driver game(Player(false, 25));
    game.Home();
    const Wallet before;
    Buy(game, "NoAdsButton");
    game.Home();
    // Compares the whole set of gains, so any coins or boosters that came along would fail it.
    EXPECT_EQ(before.gains(), Takings{"no ads"});
    EXPECT_FALSE(game.IsVisible("NoAdsButton"));
}

TEST(HomeOffers, AFlashSaleAndAGeneralSaleAreAnnouncedTogether)
{
    DriverOptions options = Player(false, 41);
    options.now = DateTime(2027, 1, 15, 13);
    Driver game(options);
    game.Home();
    EXPECT_TRUE(OpensAfterAWin(game, "flashSaleGeneralStoreSalePopup"));
    // The joint popup counts as the general sale's announcement too, so the next win must not
    // bring that one on its own.
    EXPECT_FALSE(OpensAfterAWin(game, "generalStoreSalePopup"));
}

TEST(LatePayments, ASalesContentsWaitForItHoweverLongItTakes)
{
    Driver game(Player());
    game.Home();
    TapAndSettle(game, "FlashSaleButton");
    const Takings shown = ShownOn("FlashSaleOverlay");
    TestStore::faults().defer = true;
    Buy(game, "FlashSaleOverlay/BuyButton");

    game.Skip(10 * 24 * HOUR);
    // Taken after the ten days and before the restart: contents handed out too early would be
    // missing from the gains.
    const Wallet before;
    game.Restart();
    game.Home();
    EXPECT_EQ(before.gains(), shown);
}

} // namespace
} // namespace rummage
