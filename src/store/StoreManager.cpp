/*
 * Runs the purchases from the catalogue to the payout. InitializePurchasing reads the products of
 * the current store set and hands them to the service, which answers through OnInitialized; from
 * then on products can be found and bought. Purchase first writes the context to the preferences,
 * then starts the payment, and the result arrives in ProcessPurchase or OnPurchaseFailed, perhaps
 * in a later run. The kept request ties the two ends together: it tells a purchase from a restore
 * and goes only once the payout is saved or the purchase has failed.
 */
#include "store/StoreManager.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "backend/OnlineTimeManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/graphics/text/Font.h"
#include "engine/io/Preferences.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "engine/values/Strings.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/purchases/ProfilePurchases.h"
#include "store/purchases/CurrencyConverter.h"
#include "store/purchases/Receipts.h"
#include "store/purchases/StorePurchaseHandler.h"

namespace rummage {
namespace {

using Processing = PurchasingService::Processing;

// How long queued payouts stay without a kept request for their product.
constexpr int DYNAMIC_PURCHASE_DAYS = 3;

ProfilePurchases& Purchases()
{
    return Profile::instance().previousPurchases();
}

/// A purchase's context waits under this preference until its result comes, which may be in a later run.
std::string RequestKey(const std::string& productId)
{
    return "PurchaseRequest." + productId;
}

// Text that does not parse counts as no request, and a non-consumable is then handled as restored.
std::optional<PurchaseContext> FindRequest(const std::string& productId)
{
    return Json::TryParse(Preferences::GetString(RequestKey(productId)));
}

// A type that is not recognised counts as consumable, so it is never reported as owned.
StoreProductType ParseProductType(const std::string& text)
{
    const std::string type = Utils::NormalizedString(text);
    if (type == "nonconsumable")
        return StoreProductType::NON_CONSUMABLE;
    return type == "subscription" ? StoreProductType::SUBSCRIPTION : StoreProductType::CONSUMABLE;
}

// With 3 days and a clock at noon on the 10th, entries queued before noon on the 7th go, unless a
// request for their product is still kept.
void DropOutdatedDynamicPurchases()
{
    const DateTime limit = Clock::now().AddDays(-DYNAMIC_PURCHASE_DAYS);
    // What has been asked for and not answered may be paid already, and would then be delivered empty.
    std::erase_if(Purchases().dynamicPurchases,
        [&](const auto& queued) { return queued.timestamp < limit && !FindRequest(queued.packageId); });
}

// The store's text is used only if the font has every character of it, so that no currency sign
// shows as a gap. Otherwise the price is written with its currency code, such as "USD 4.99", and
// without a code there is no text.
std::string PriceText(const std::string& storeText, Decimal price, const std::string& isoCurrencyCode)
{
    const std::string text = Replace(storeText, "\u00A0", " ");
    if (std::ranges::all_of(Utf8::Decode(text), [](char32_t character) { return Font::Black().Has(character); }))
        return text;
    return isoCurrencyCode.empty() ? "" : Format("{0} {1:N2}", isoCurrencyCode, price);
}

void ReportFailure(const std::string& productId, const std::string& reason)
{
    AnalyticsManager::ReportEvent("purchaseFailed", Json::Object({{"productID", productId}, {"failedReason", reason}}));
}

} // namespace

void StoreManager::Init()
{
    // The age of queued payouts can be judged only by a clock that is ready, so the clean-up
    // otherwise waits for the first synchronisation and then unsubscribes.
    if (Clock::isReady()) {
        DropOutdatedDynamicPurchases();
    } else {
        OnlineTimeManager::OnSynchronized.Subscribe(this, [this] {
            OnlineTimeManager::OnSynchronized.Unsubscribe(this);
            DropOutdatedDynamicPurchases();
        });
    }
    // A changed store set loads the catalogue again, but only after products have arrived once.
    Config::OnEntryChanged.Subscribe(this, [this](const std::string& key) {
        if (initialized() && Contains(key, "store.set"))
            InitializePurchasing();
    });
    InitializePurchasing();
}

// The catalogue

void StoreManager::InitializePurchasing()
{
    // Declared outside the try block so that products read before a broken entry are still offered
    // to the service.
    std::vector<PurchasingService::ProductRequest> requests;
    try {
        const Json catalogue = JSONUtils::LoadResource(AtClamped(STORE_SETS_PATHS, currentStoreSet()));
        for (const Json& product : catalogue["products"].items()) {
            m_payouts[product["id"].asString()] = StorePayout::DeserializeList(product["payouts"]);
            requests.push_back({product["id"].asString(), ParseProductType(product["type"].asString()),
                product["googleStoreID"].asString(), product["appleStoreID"].asString()});
        }
    } catch (const JsonError& failure) {
        Log::Warning("The store's catalogue is cut short: {}", failure.what());
    }
    m_service.Initialize(*this, std::move(requests));
}

// Joins what the store says of a product with the payouts from the catalogue. An id that the
// catalogue lacks gets no payouts.
StoreProduct StoreManager::ProductFor(const StoreListing& listing) const
{
    const auto payouts = m_payouts.find(listing.id);
    return {listing, payouts == m_payouts.end() ? std::vector<StorePayout>() : payouts->second};
}

void StoreManager::OnInitialized(const std::vector<StoreListing>& listings)
{
    // This can run again after a change of store set, so the list is rebuilt. Pointers to products
    // from before do not survive it.
    m_products.all.clear();
    for (const StoreListing& listing : listings) {
        const StoreProduct& product = m_products.all.emplace_back(ProductFor(listing));
        for (const StorePayout& payout : product.payouts) {
            // With several coin payouts in one product, the last one gives the value.
            if (IsCoinsPayout(payout))
                m_idsToCoinsValue[product.id] = TruncateToInt(payout.quantity);
        }
        ReadSubscription(product);
    }
    // Set before the event, so that its listeners can already look products up through products().
    m_initialized = true;
    OnProductsInitialized.Raise(m_products);

    // What the player owns and this profile has never had is restored.
    for (const StoreListing& listing : listings) {
        // This comes last because ProcessPurchase updates the product list and raises events of
        // its own. A paid product whose request is still kept goes through here as a normal
        // purchase, not as a restored one.
        const bool isOwned = listing.type == StoreProductType::NON_CONSUMABLE && listing.hasReceipt();
        if (isOwned && !Purchases().WasPurchased(listing.id))
            ProcessPurchase(listing);
    }
}

void StoreManager::OnInitializeFailed(const std::string& reason)
{
    Log::Warning("The purchasing service did not start: {}", reason);
}

void StoreManager::ReadSubscription(const StoreProduct& product)
{
    if (product.type != StoreProductType::SUBSCRIPTION)
        return;
    if (const auto info = m_service.GetSubscriptionInfo(product)) {
        Log::Info("Subscribed to '{}': Purchased at {}, expires at {}", product.id, info->purchaseDate.ToString(),
            info->expireDate.ToString());
    }
}

// Null until the service has delivered its products, so callers must check the result.
const StoreProductCollection* StoreManager::products()
{
    return IsAlive() && instance().initialized() ? &instance().m_products : nullptr;
}

const StoreProduct* StoreManager::FindProduct(std::string_view productId)
{
    return hasProducts() ? products()->WithID(productId) : nullptr;
}

const StoreManager::ByProduct<int>* StoreManager::idsToCoinsValue()
{
    return hasProducts() ? &instance().m_idsToCoinsValue : nullptr;
}

int StoreManager::currentStoreSet()
{
    return Config::instance().GetValue("store.set", 0);
}

std::string StoreManager::currentStoreSetAnalyticsId()
{
    return Format("set{0}", currentStoreSet());
}

bool StoreManager::ignoreHighestCoinsPurchased()
{
    return Config::instance().GetValue("store.ignoreHighestCoinsPurchased", false);
}

// Products that remove ads are also refused to a player who would see no ads anyway.
bool StoreManager::CanPurchase(std::string_view productId)
{
    const StoreProduct* product = FindProduct(productId);
    if (!product || !product->availableToPurchase || IsOwned(productId))
        return false;
    const bool removesAds = productId == ProductID::REMOVE_ADS || productId == ProductID::DOUBLE_PACK;
    return !removesAds || AdvertisingManager::instance().CanUserSeeAd();
}

// A consumable is never owned, even while it holds a receipt; a subscription is as long as it has
// one.
bool StoreManager::IsOwned(std::string_view productId)
{
    const StoreProduct* product = FindProduct(productId);
    return product && product->type != StoreProductType::CONSUMABLE && product->hasReceipt();
}

std::string StoreManager::GetFormattedPriceString(std::string_view productId)
{
    const StoreProduct* product = FindProduct(productId);
    return product ? GetFormattedPriceString(*product) : "";
}

// Only a trailing ".00" is cut: "$5.00" becomes "$5", while "$4.99" and "5.00 €" stay as they are.
std::string StoreManager::GetFormattedPriceString(const StoreProduct& product)
{
    constexpr std::string_view NO_CENTS = ".00";
    const std::string text = PriceText(product.localizedPriceString, product.localizedPrice, product.isoCurrencyCode);
    return text.ends_with(NO_CENTS) ? text.substr(0, text.size() - NO_CENTS.size()) : text;
}

// Purchases

bool StoreManager::Purchase(
    const std::string& productId, const PurchaseContext& context, const std::vector<StorePayout>& dynamicPurchasePayout)
{
    const StoreProduct* product = FindProduct(productId);
    if (!product || !product->availableToPurchase)
        return false;

    // The request must be stored before the payment starts, as the app may be killed before the
    // result comes. If it cannot be stored, nothing is bought.
    if (!KeepRequest(*product, context, dynamicPurchasePayout))
        return false;
    // True means only that the purchase has started; its outcome comes through OnPurchaseComplete.
    OnPurchaseStarted.Raise(*product, context);
    m_service.InitiatePurchase(productId);
    return true;
}

// Stores all that the result will need: extra payouts in the profile's queue and the context in
// the preferences. An unanswered request for the same product is remembered in m_earlierRequest,
// since its payment may still arrive after this one fails.
bool StoreManager::KeepRequest(
    const StoreProduct& product, const PurchaseContext& context, const std::vector<StorePayout>& dynamicPurchasePayout)
{
    const std::string key = RequestKey(product.id);
    const std::optional<PurchaseContext> earlier = FindRequest(product.id);
    // Without extra payouts there is nothing to queue, and this step counts as done.
    const bool isQueued = dynamicPurchasePayout.empty()
        || SaveAsOne([&] { Purchases().AddDynamicPurchaseData(product.id, dynamicPurchasePayout); });
    if (isQueued && Preferences::SetString(key, StorePurchaseHandler::WithSaleCoins(product, context).Dump())) {
        m_earlierRequest.reset();
        if (earlier)
            m_earlierRequest = {product.id, *earlier, !dynamicPurchasePayout.empty()};
        return true;
    }
    if (!dynamicPurchasePayout.empty())
        Purchases().dynamicPurchases.pop_back();
    // The key goes back to what it held before, so that a failed attempt does not cost an earlier
    // request its context.
    if (earlier)
        Preferences::SetString(key, earlier->Dump());
    else
        Preferences::DeleteKey(key);
    return false;
}

// Delivers a payment and tells the store whether it is settled. COMPLETE ends it, while PENDING
// leaves it open and keeps the request for the next delivery.
Processing StoreManager::ProcessPurchase(const StoreListing& purchased)
{
    const StoreProduct product = ProductFor(purchased);
    const std::optional<PurchaseContext> request = FindRequest(product.id);
    PurchaseContext context = request.value_or(PurchaseContext());

    // A deferred payment pays nothing out yet. Listeners hear of a failure, but the context stays
    // stored for the time the payment goes through.
    if (Receipts::IsDeferred(product.receipt)) {
        ReportFailure(product.id, "invalidReceipt");
        OnPurchaseComplete.Raise(false, product, context);
        return Processing::PENDING;
    }

    // The listed product takes over the new receipt, which IsOwned and CanPurchase read.
    if (const auto listed = std::ranges::find(m_products.all, product.id, &StoreProduct::id);
        listed != m_products.all.end())
        *listed = product;
    ReadSubscription(product);

    const bool isNonConsumable = product.type == StoreProductType::NON_CONSUMABLE;
    // A non-consumable that the profile already has is not paid out or recorded again, though
    // listeners are still told that it succeeded.
    const bool isRecorded = isNonConsumable && Purchases().WasPurchased(product.id);
    // Nobody asked for it in a kept request, so it was bought earlier, perhaps on another device.
    // It takes the context of the running restore, if there is one.
    const bool isRestored = isNonConsumable && !request;
    if (isRestored)
        context.SetAll(m_restoreContext).Set("isRestoring", true);

    // The store delivers a payment until it is told that it is complete, so after a kill one may come again.
    const bool isRepeat = !isNonConsumable && Purchases().HasTransaction(product.transactionID);
    // The payout, the record and whatever the listeners change are saved together, so a kill
    // cannot leave coins without their record. A repeated transaction skips all of it and still
    // ends as COMPLETE, so that the store stops delivering it.
    const bool isSaved = SaveAsOne([&] {
        if (isRepeat)
            return;
        if (!isRecorded) {
            const auto queued = Purchases().PopDynamicPurchasePayout(product.id);
            StorePurchaseHandler::Apply(product, context, queued.value_or(std::vector<StorePayout>()));
            Record(product, isRestored);
        }
        OnPurchaseComplete.Raise(true, product, context);
    });
    if (!isSaved)
        return Processing::PENDING;
    // Deleted only after the save: a payment delivered again after a failed save still finds its
    // context.
    Preferences::DeleteKey(RequestKey(product.id));
    if (m_earlierRequest && m_earlierRequest->productId == product.id)
        m_earlierRequest.reset();
    return Processing::COMPLETE;
}

void StoreManager::Record(const StoreProduct& product, bool isRestored) const
{
    // A restore costs nothing, so it is recorded with a price of 0 and adds nothing to what the
    // player has spent.
    const Decimal localPrice = isRestored ? Decimal() : product.localizedPrice;
    Purchases().Add(product.id, Clock::utcNow(), CurrencyConverter::Convert(localPrice, product.isoCurrencyCode),
        localPrice, product.isoCurrencyCode, product.type == StoreProductType::NON_CONSUMABLE, isRestored,
        product.transactionID);
}

void StoreManager::OnPurchaseFailed(const std::string& productId, StorePurchaseFailureReason reason)
{
    // Read before the request is withdrawn, which deletes or replaces it.
    const PurchaseContext context = FindRequest(productId).value_or(PurchaseContext());
    WithdrawRequest(productId);

    ReportFailure(productId, JSONUtils::EnumToKey(reason));
    OnPurchaseComplete.Raise(false, ProductOrBareId(productId), context);
}

// Puts back the request that the failed one replaced. If a product is asked for with context A,
// then again with B, and B fails, A is stored again for the payment that may still come. Without
// an earlier request for this product the key is deleted.
void StoreManager::WithdrawRequest(const std::string& productId)
{
    const std::optional<EarlierRequest> earlier = std::exchange(m_earlierRequest, {});
    if (!earlier || earlier->productId != productId)
        return Preferences::DeleteKey(RequestKey(productId));
    Preferences::SetString(RequestKey(productId), earlier->context.Dump());
    // The failed request had queued payouts of its own, so one entry for the product is taken off
    // the queue again.
    if (earlier->arePayoutsCovered)
        Purchases().PopDynamicPurchasePayout(productId);
}

// Listeners get a product to name even when the catalogue does not list it; all but the id then
// has default values.
StoreProduct StoreManager::ProductOrBareId(const std::string& productId)
{
    if (const StoreProduct* product = FindProduct(productId))
        return *product;
    StoreProduct bare;
    bare.id = productId;
    return bare;
}

void StoreManager::RestorePurchases(PurchaseContext context)
{
    if (!initialized())
        return OnPurchaseRestored.Raise(false, context);

    context.Set("isRestoring", true);
    // Android starts no restore here and reports false at once; owned non-consumables come back
    // through OnInitialized.
    if (Device::current().platform == Device::Platform::ANDROID)
        return OnPurchaseRestored.Raise(false, context);

    // ProcessPurchase merges this into the context of each product restored while the request
    // runs. It is cleared before the result is announced, so that later purchases do not pick it
    // up.
    m_restoreContext = context;
    m_service.RestoreTransactions({this, [this, context](bool success) {
                                       m_restoreContext = {};
                                       OnPurchaseRestored.Raise(success, context);
                                   }});
}

} // namespace rummage
