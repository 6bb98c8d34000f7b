/*
 * Buys products and checks that each payment pays what was offered, once, even when the game is
 * killed, the disk is full or the payment clears late. Purchases start either from a tile, through
 * Pay, or directly from Buy, which also collects the answers given to the caller. TestStore plays
 * the platform's store: its sheet waits for AnswerSheet, and its faults are switched on by the
 * tests. Coins are compared with an amount read before the purchase, often again after a restart.
 */
#include "engine/io/Files.h"
#include "engine/values/Format.h"
#include "platform/store/TestStore.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/purchases/ProfilePurchases.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"
#include "tests/scenarios/store/StoreTest.h"
#include "tests/scenarios/store/Takings.h"

namespace rummage {
namespace {

// Adds to the shared taps a purchase that starts without a tile. Each answer from PurchaseHelper
// is appended to `results`, so the vector shows both the outcomes and how many answers came.
class Purchases : public StoreTest {
protected:
    /// With or without a coin sale's bonus.
    int CoinsShownOn(const std::string& tile)
    {
        ScrollTo(tile + "/BuyButton");
        const bool isOnSale = game->IsVisible(tile + "/NewAmountText");
        // During a sale NewAmountText holds the raised amount, and that is what must be paid.
        // std::stoi stops at the first character that is not a digit, so the label must have no
        // thousands separator: "1,200" would read as 1.
        return std::stoi(game->TextOf(tile + (isOnSale ? "/NewAmountText" : "/AmountText")));
    }

    void Buy(const std::string& productId)
    {
        // The sheet is left unanswered, so a test can cancel it, fail it or pay on it.
        PurchaseHelper::Start(productId, {}, {owner, [this](bool success) { results.push_back(success); }});
    }

    // Returns the live list, not a copy, so that a test can also clear it.
    static std::vector<PurchaseRecord>& Records() { return Profile::instance().previousPurchases().purchases; }

    Tracked owner;
    std::vector<bool> results;
};

class Catalogues : public Purchases, public testing::WithParamInterface<int> { };

// The range runs from 0 up to but not including the number of sets, so each index is a valid value
// for "store.set".
INSTANTIATE_TEST_SUITE_P(Sets, Catalogues, testing::Range(0, int{std::size(StoreManager::STORE_SETS_PATHS)}));

TEST_P(Catalogues, EveryTilePaysWhatItShows)
{
    // The two tiles that remove the ads exclude each other, so the sets take turns. The odd ones are in a season.
    const bool isOdd = GetParam() % 2;
    Start(Json::Object({{"store.set", GetParam()}}));
    // Odd sets jump eight days, 691200 seconds, ahead. The sale tag is expected there and must be
    // missing in the even sets.
    game->Skip(isOdd ? 8 * 24 * 3600 : 0);
    for (const StoreProduct& product : StoreManager::products()->all)
        EXPECT_TRUE(StoreManager::CanPurchase(product.id)) << product.id;

    // Two tiles plus six pairs make 14 purchases. The order matters: the last pair ends with
    // CoinPack06, which the last transaction is compared with below.
    std::vector<std::string> tiles{isOdd ? "RemoveAds" : "DoublePack", "ShopBundleBeginner"};
    for (int i = 0; i < 6; ++i)
        tiles.insert(tiles.end(), {Format("ShopBundle{0}", i), Format("CoinPack0{0}", i + 1)});

    for (const std::string& tile : tiles) {
        SCOPED_TRACE(tile);
        OpenStoreTab();
        ScrollTo(tile + "/BuyButton");
        EXPECT_EQ(game->IsVisible("CoinPack01/SaleTag"), isOdd);
        // The offer, the price and the wallet must all be read before paying, since a bought tile
        // can vanish from the store, as ShopBundleBeginner does.
        const Takings shown = ShownOn(tile);
        const std::string price = game->TextOf(tile + "/PriceText");
        const Wallet before;

        Pay(tile);
        Confirm("purchaseFeedback");
        // If no reward label were recognised, an offer that paid nothing would still match, so an
        // empty reading is a failure.
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(before.gains(), shown);
        EXPECT_EQ("$" + Records().back().price.ToString(), price);
    }
    EXPECT_EQ(Records().size(), tiles.size());
    EXPECT_TRUE(Profile::instance().player().adsRemoved);
    EXPECT_EQ(Profile::instance().segmentation().sourceSegment, SourceSegment::PAY);

    const Json report = TakeEvents("transaction").back();
    EXPECT_EQ(report["productID"], "coinPack06");
    EXPECT_EQ(report["transactionSource"], "store");
    EXPECT_EQ(report["storeSet"], Format("set{0}", GetParam()));
    EXPECT_EQ(report["totalInAppPurchases"], tiles.size());
    EXPECT_EQ(report["productsSpent"]["realCurrency"]["realCurrencyAmount"], 9999);

    // Taken after all the purchases, so any gain after the restart would be something paid a
    // second time.
    const Wallet paid;
    game->Restart();
    game->Home();
    EXPECT_EQ(paid.gains(), Takings());
    OpenStoreTab();
    EXPECT_FALSE(game->IsVisible("ShopBundleBeginner"));
    EXPECT_FALSE(game->IsVisible("RemoveAdsOffers"));
}

TEST_F(Purchases, AKillBetweenPayingAndGrantingPaysExactlyOnce)
{
    Start();
    for (const std::string tile : {"DoublePack", "CoinPack02"}) {
        SCOPED_TRACE(tile);
        OpenStoreTab();
        const int before = Coins();
        const int shown = CoinsShownOn(tile);
        Pay(tile);
        // Pay returns right after the tap on the sheet. The coins must not have arrived yet, or
        // the restart below would not fall between paying and granting.
        ASSERT_EQ(Coins(), before);

        // The first start has to deliver the open payment. The second expects the same sum, so it
        // catches a payment that is delivered on every start.
        for (int start = 0; start < 2; ++start) {
            game->Restart();
            game->Home();
            EXPECT_EQ(Coins(), before + shown);
        }
    }
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_FALSE(Records().front().isRestored);
}

TEST_F(Purchases, APaymentThatIsDeliveredAgainPaysNoMore)
{
    Start();
    const int before = Coins();
    Buy("coinPack01");
    AnswerSheet("BuyButton");
    // Copied while the order is still open. Writing the copy back after the grant makes the store
    // deliver the same order again at the next start.
    const std::string openOrders = Files::Read(TestStore::RECEIPTS_FILE).value();
    game->Wait(1);
    Files::Write(TestStore::RECEIPTS_FILE, openOrders);

    game->Restart();
    game->Home();
    EXPECT_EQ(Coins(), before + 1000);
    // A new order for the same product must still pay, so repeats cannot be recognised by the
    // product alone: 1000 coins from the first order and 1000 from this one.
    Buy("coinPack01");
    AnswerSheet("BuyButton");
    game->Wait(1);
    EXPECT_EQ(Coins(), before + 2000);
}

TEST_F(Purchases, OnAFullDiskAPaymentStaysOpenUntilItIsSaved)
{
    Start();
    // In the first round nothing is saved before the restart, so the coins must come from the
    // payment that is still open. In the second the profile is saved in time, and the payment must
    // not add to it again. Both rounds end 1000 coins up.
    for (const bool findsRoomInTime : {false, true}) {
        const int before = Coins();
        Buy("coinPack01");
        AnswerSheet("BuyButton");
        Files::SimulateFullDisk(true);
        game->Wait(1);
        Files::SimulateFullDisk(false);
        if (findsRoomInTime)
            Profile::Save();

        game->Restart();
        game->Home();
        EXPECT_EQ(Coins(), before + 1000);
    }
}

TEST_F(Purchases, ASalesContentsThatCannotBeKeptOnAFullDiskAreNotSold)
{
    Start();
    const int before = Coins();
    const auto buySale = [this] {
        // The last argument adds the sale's own contents to the product, so a paid purchase is
        // worth 1000 + 2500 = 3500 coins.
        PurchaseHelper::Start("coinPack01", {}, {owner, [this](bool success) { results.push_back(success); }},
            {{StorePayoutType::CURRENCY, "coins", 2500}});
    };
    Files::SimulateFullDisk(true);
    buySale();
    // As long as AnswerSheet waits, so a sheet that was going to open would be there by now.
    game->Wait(0.6f);
    EXPECT_FALSE(game->CanTap("TestStoreSheet/BuyButton")) << "a payment made now could lose them in a restart";
    Files::SimulateFullDisk(false);
    Confirm("purchaseFailed");
    EXPECT_EQ(results, std::vector{false});

    game->Restart();
    game->Home();
    buySale();
    AnswerSheet("BuyButton");
    game->Wait(1);
    EXPECT_EQ(Coins(), before + 1000 + 2500);
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(Purchases, ASalesBonusIsPaidEvenWhenThePaymentClearsAfterItAndAfterFurtherTries)
{
    Start(Json::Object({{"generalStoreSale.enabled", true}, {"generalStoreSale.minimumLevel", 1},
        {"generalStoreSale.startTime", "20261215000000"}, {"generalStoreSale.endTime", "20261215140000"},
        {"generalStoreSale.saleDuration", 60}, {"generalStoreSale.percentMoreCoins", 20}}));
    OpenStoreTab();
    const int before = Coins();
    const int shown = CoinsShownOn("CoinPack01");
    ASSERT_GT(shown, 1000);
    // The sale's bonus must be remembered with the order that is now pending, because the sale
    // will be over when it clears.
    TestStore::faults().defer = true;
    Pay("CoinPack01");
    Confirm("purchaseFailed");

    // Forty days, far beyond the sale's end. The two failed tries that follow, one online and one
    // offline, name the same product without a bonus and must not replace what was promised.
    game->Skip(40 * 24 * 3600);
    for (const bool isOnline : {true, false}) {
        game->SetOnline(isOnline);
        Buy("coinPack01");
        game->Until("purchaseFailed");
        game->Back();
    }
    game->SetOnline(true);
    game->Restart();
    game->Home();
    EXPECT_EQ(Coins(), before + shown);
}

TEST_F(Purchases, ADeferredPaymentFailsNowAndPaysWhenItClears)
{
    Start();
    const int before = Coins();
    TestStore::faults().defer = true;
    Buy("coinPack01");
    AnswerSheet("BuyButton");
    Confirm("purchaseFailed");
    // The caller is told of failure at once, although the payment may still clear. The coins come
    // with the next start, not through this answer.
    EXPECT_EQ(results, std::vector{false});
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(TakeEvents("purchaseFailed").at(0)["failedReason"], "invalidReceipt");

    game->Restart();
    game->Home();
    EXPECT_EQ(Coins(), before + 1000);
}

TEST_F(Purchases, EachFailureEndsWithOneAnswerAfterItsPopup)
{
    Start();
    Buy("coinPack01");
    AnswerSheet("CloseButton");
    game->Until("purchaseFailed");
    // The popup is open but not confirmed, and the caller must not have been answered yet.
    EXPECT_TRUE(results.empty());
    Confirm("purchaseFailed");
    EXPECT_EQ(TakeEvents("purchaseFailed").at(0)["failedReason"], "userCancelled");

    Buy("noSuchProduct");
    Confirm("purchaseFailed");

    game->Restart();
    TestStore::faults().unready = true;
    OpenStoreTab();
    EXPECT_TRUE(game->IsVisible("ConnectingOverlay"));
    Buy("coinPack01");
    Confirm("purchaseFailed");
    // One answer each for the cancelled sheet, the unknown product and the store that was not
    // ready.
    EXPECT_EQ(results, (std::vector{false, false, false}));
    EXPECT_FALSE(PurchaseLoadingOverlay::showing());

    TestStore::faults().unready = false;
    game->Wait(1);
    EXPECT_FALSE(game->IsVisible("ConnectingOverlay"));
    EXPECT_EQ(game->TextOf("ShopBundleBeginner/PriceText"), "$1.99");
}

TEST_F(Purchases, AnOfflinePurchaseCanBeTriedAgain)
{
    Start();
    game->SetOnline(false);
    Buy("coinPack01");
    game->Until("purchaseFailed");
    // The connection returns while the popup is open, so confirming it leads on to the sheet. The
    // single true in `results` shows that the offline try gave no answer of its own.
    game->SetOnline(true);
    Confirm("purchaseFailed");
    AnswerSheet("BuyButton");
    game->Wait(1);
    EXPECT_EQ(results, std::vector{true});
}

TEST_F(Purchases, AnotherProductsResultIsNotTakenForTheOneAskedFor)
{
    Start();
    Buy("coinPack01");
    // Raised by hand for another product while coinPack01 is waiting. The wait must go on, with no
    // answer and the overlay still up.
    StoreManager::OnPurchaseComplete.Raise(true, *StoreManager::FindProduct("coinPack02"), {});
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(PurchaseLoadingOverlay::showing());
}

TEST_F(Purchases, ARestoreRemovesAdsAloneAndLeavesLaterPurchasesWhole)
{
    Start();
    Buy("doublePack");
    AnswerSheet("BuyButton");
    game->Wait(1);
    // Leaves a profile that knows nothing of the purchase, while the store still does. The next
    // start has to restore it.
    Records().clear();
    Profile::instance().player().adsRemoved = false;
    Profile::Save();
    const int before = Coins();

    game->Restart();
    game->Home();
    EXPECT_TRUE(Profile::instance().player().adsRemoved);
    EXPECT_TRUE(Records().at(0).isRestored);
    EXPECT_EQ(Coins(), before);

    StoreManager::instance().RestorePurchases();
    // Bought straight after asking for a restore, so this payment must not be taken for a restored
    // one, which would bring no coins.
    Buy("coinPack01");
    AnswerSheet("BuyButton");
    game->Wait(1);
    EXPECT_EQ(Coins(), before + 1000);
}

TEST_F(Purchases, TheStorePopupGivesTheReviveOfferBack)
{
    Start(Json::Object({{"game.revive.priceIt1", 3000}}), 41);
    game->Play();
    game->FillTray();
    game->Until("collectorFull");
    game->Tap("CoinCounter");
    game->Until("store");
    EXPECT_FALSE(game->IsVisible("CoinPack01"));

    // The button is scrolled to but not tapped, so the purchase is made from the short list, which
    // leaves CoinPack01 out. After a failed purchase the store must return with that same short
    // list.
    ScrollTo("MoreOffersButton");
    game->Tap("CoinPack02/BuyButton");
    AnswerSheet("CloseButton");
    Confirm("purchaseFailed");
    game->Until("store");
    EXPECT_FALSE(game->IsVisible("CoinPack01"));

    Pay("CoinPack02");
    Confirm("purchaseFeedback");
    game->Until("collectorFull");
    EXPECT_GE(Coins(), 5000);
}

TEST_F(Purchases, StorePointsRewardsAreShownOnceAtHome)
{
    Start();
    Buy("playPointsBundle");
    AnswerSheet("BuyButton");
    game->Until("playPoints");
    EXPECT_TRUE(game->IsVisible("Rewards/RewardAmountText"));
    Confirm("playPoints");
    // Leaves time for the popup to come a second time, which would put it on top of the main
    // screen.
    game->Wait(8);
    EXPECT_EQ(game->top(), "mainScreen");
}

TEST_F(Purchases, TheVideoCardGivesItsGiftAndCoolsDown)
{
    Start();
    OpenStoreTab();
    ScrollTo("RewardedVideoButton");
    game->Tap("RewardedVideoButton");
    game->Wait(4);
    game->Tap("CloseButton");
    game->Wait(1);
    game->Home();
    EXPECT_EQ(TakeEvents("rewardReceived").at(0)["rewardSource"], "storeRV");

    OpenStoreTab();
    ScrollTo("RewardedVideoButtonDisabled");
    // The cooldown swaps in another button, and that one must still react to a tap.
    EXPECT_TRUE(game->CanTap("RewardedVideoButtonDisabled"));
}

} // namespace
} // namespace rummage
