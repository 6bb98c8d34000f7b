/*
 * Maps the payouts of a bought product to rewards, claims them in one batch and then reports the
 * transaction. RewardOf decides for one payout whether it yields anything, and it takes coin
 * amounts from CoinsOf, where a sale named in the context can change them. WithSaleCoins writes
 * the sale's amounts into a context that Apply can read later, so both must build the key from a
 * payout's quantity in the same way. The report lists what the loop in Apply has collected, so it
 * has to come last.
 */
#include "store/purchases/StorePurchaseHandler.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "engine/values/Strings.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"
#include "segmentation/SegmentationManager.h"
#include "store/StoreHooks.h"
#include "store/StoreManager.h"
#include "store/points/PlayPointsManager.h"
#include "store/purchases/CurrencyConverter.h"
#include "store/purchases/Receipts.h"

namespace rummage::StorePurchaseHandler {
namespace {

using enum Reward::Type;

constexpr std::string_view SALE_COINS = "saleCoins";

// The first sale whose key is set in the context wins, so the order of the list decides when a
// context carries several.
const CoinSale* SaleOf(const PurchaseContext& context)
{
    for (const auto& sale : StoreHooks::coinSales) {
        if (context[sale.value.contextKey].asBool())
            return &sale.value;
    }
    return nullptr;
}

// An amount written into the context by WithSaleCoins comes before anything the sale would compute
// now. A payout of 1000 coins with 1500 noted under its quantity gives 1500, even if the sale has
// changed since. With no note the sale computes the amount, and with no sale either the payout
// gives its own 1000.
int CoinsOf(const StorePayout& payout, const PurchaseContext& context)
{
    if (const Json& promised = context[SALE_COINS][NumberText(payout.quantity)]; promised.isNumber())
        return promised.asInt();
    const CoinSale* sale = SaleOf(context);
    return sale ? sale->calculatedCoinsAmount(payout.quantity) : RoundToInt(payout.quantity);
}

/// False for a boost that is meant for another group of players.
bool IsItemAvailable(const StorePayout& payout)
{
    // A payout without data suits everyone. Data that cannot be parsed is still compared with the
    // configured group, as if it named none.
    return payout.data.empty()
        || EqualsIgnoreCase(Json::TryParse(payout.data).value_or(Json())["storeGroup"].asString(),
            Config::instance().GetValue("store.pregameBoostersStoreGroup", ""));
}

// For other types RewardOf ignores the group that a payout's data may name.
bool DependsOnStoreGroup(Reward::Type type)
{
    return type == EXTRA_TIME || type == SUPER_LIGHTNING || type == UNLIMITED_EXTRA_TIME
        || type == UNLIMITED_SUPER_LIGHTNING;
}

/// None for the removal of ads, and for what the store does not sell.
std::optional<Reward> RewardOf(const StorePayout& payout, const PurchaseContext& context)
{
    // The replacement comes first, so the checks below judge the type that is really handed out.
    // Just the type of the answer is used, and the amount of 1 plays no part.
    const Reward::Type type
        = RewardManager::instance().GetAlternativeReward(Reward(Reward::ParseType(payout.subType), 1)).type;
    if (type == COIN && payout.type == StorePayoutType::CURRENCY)
        return Reward(COIN, CoinsOf(payout, context));

    // The converter serves as a test here: a type for which it has no subtype is not sold. Coins
    // are excluded because they count only as CURRENCY, which the branch above has dealt with.
    const bool isSold = type != COIN && !RewardPayoutConverter::Convert(Reward(type, 1)).subType.empty();
    if (!isSold || payout.type != StorePayoutType::RESOURCE || (DependsOnStoreGroup(type) && !IsItemAvailable(payout)))
        return std::nullopt;
    return Reward(type, RoundToInt(payout.quantity));
}

Json ReceivedItem(int amount, std::string_view type, const std::string& name)
{
    return Json::Object({{"item", Json::Object({{"itemAmount", amount}, {"itemName", name}, {"itemType", type}})}});
}

// The purchase is added here to both the purchase count and the lifetime value. The price is
// converted to dollars for that sum, while "productsSpent" keeps the currency that was paid.
void ReportTransaction(const StoreProduct& product, const Json& received, const PurchaseContext& context)
{
    Profile& profile = Profile::instance();
    const float dollars = CurrencyConverter::Convert(product.localizedPrice, product.isoCurrencyCode).ToFloat();
    Json parameters = Json::Object({
        {"transactionName", "IAP"},
        {"transactionType", "PURCHASE"},
        {"transactionID", product.transactionID},
        {"productID", product.id},
        {"totalInAppPurchases", SegmentationManager::totalPurchaseCount() + 1},
        {"storeSet", StoreManager::currentStoreSetAnalyticsId()},
        {"isConnected", Clock::isReady()},
        {"LTV", profile.previousPurchases().ltv() + profile.webShop().ltv() + dollars},
        {"transactionServer", "GOOGLE"},
        {"transactionReceipt", Receipts::GetGoogleRawReceipt(product.receipt)},
        {"transactionReceiptSignature", Receipts::GetGoogleReceiptSignature(product.receipt)},
        {"productsSpent", RealCurrencySpent(product.localizedPrice, ToUpper(product.isoCurrencyCode))},
        {"productsReceived", Json::Object({{"items", received}})},
    });
    AnalyticsManager::ReportEvent("transaction", parameters.SetAll(context["analytics"]));
}

} // namespace

void Apply(
    const StoreProduct& product, const PurchaseContext& context, const std::vector<StorePayout>& dynamicPurchasePayout)
{
    // A copy, because the product is constant and the dynamic payouts have to follow the
    // catalogue's.
    std::vector<StorePayout> payouts = product.payouts;
    payouts.insert(payouts.end(), dynamicPurchasePayout.begin(), dynamicPurchasePayout.end());

    const bool isRestoring = context["isRestoring"].asBool();
    std::vector<Reward> rewards;
    Json received = Json::Array();
    for (const StorePayout& payout : payouts) {
        // Tested ahead of the restoring check in the next branch, so that a restored removal of
        // ads still takes effect. Setting the flag again changes nothing.
        if (IsRemoveAdsPayout(payout)) {
            Profile::instance().player().adsRemoved = true;
            AdvertisingManager::instance().HideBanner();
            received.Add(ReceivedItem(1, "removeAds", "removeAds"));
        } else if (const auto reward = isRestoring ? std::nullopt : RewardOf(payout, context)) {
            rewards.push_back(*reward);
            FeedbackManager::instance().AddPurchasedItem(*reward);
            received.Add(ReceivedItem(reward->amount, reward->type == COIN ? "currency" : "powerUp",
                RewardPayoutConverter::Convert(*reward).subType));
        }
    }
    // While restoring, the list is empty here, since the loop has turned every other payout into
    // no reward.
    RewardManager::instance().ClaimRewards(rewards);
    if (isRestoring)
        return;

    // The product is recognised by a part of its id in either case. The list receives the raw
    // payouts, including those that gave no reward.
    if (Contains(ToLower(product.id), "playpoints"))
        PlayPointsManager::instance().AddToRewardsList(payouts);
    ReportTransaction(product, received, context);
}

// The empty context means that no sale applies. Amounts that round to nothing are left out, so a
// quantity of 0.4 does not show up as a reward of 0.
std::vector<Reward> RewardsOf(const std::vector<StorePayout>& payouts)
{
    std::vector<Reward> rewards;
    for (const StorePayout& payout : payouts) {
        if (const auto reward = RewardOf(payout, {}); reward && reward->amount > 0)
            rewards.push_back(*reward);
    }
    return rewards;
}

// Coin payouts of equal quantity share one entry, which suits them both because the sale computes
// from the quantity alone. Without a sale the context comes back unchanged.
PurchaseContext WithSaleCoins(const StoreProduct& product, PurchaseContext context)
{
    const CoinSale* sale = SaleOf(context);
    for (const StorePayout& payout : product.payouts) {
        if (sale && IsCoinsPayout(payout))
            context.Edit(SALE_COINS).Set(NumberText(payout.quantity), sale->calculatedCoinsAmount(payout.quantity));
    }
    return context;
}

// How many minor units make up one unit differs between currencies, so the price must be in the
// currency that is named beside it.
Json RealCurrencySpent(Decimal price, const std::string& currency)
{
    return Json::Object({{"realCurrency",
        Json::Object({{"realCurrencyAmount", CurrencyConverter::ToMinorUnits(price, currency)},
            {"realCurrencyType", currency}})}});
}

} // namespace rummage::StorePurchaseHandler
