/*
 * Plays a device's store, from the price list to the receipt. Initialize comes first, because it
 * sets the listener that all answers go to and starts the making of the listings. InitiatePurchase
 * then fails or opens the sheet, CloseSheet turns a payment into a saved order, and Deliver offers
 * that order to the listener. Orders live in m_orders and are mirrored in the receipts file. One
 * stays unfinished until the listener answers COMPLETE; a consumable is then dropped, and anything
 * else is kept as owned.
 */
#include "platform/store/TestStore.h"

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/graphics/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Coroutine.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "platform/Device.h"
#include "platform/analytics/StandIn.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace rummage {
namespace {

using enum StorePurchaseFailureReason;

constexpr int PURCHASE_STATE_PAID = 0;
constexpr int PURCHASE_STATE_DEFERRED = 4;
constexpr int SUBSCRIPTION_DAYS = 30;

PerRun<TestStore::Faults> s_faults;
// Read while listings are made, so a later change shows in the prices only after another
// Initialize.
PerRun<TestStore::Currency> s_currency;

/// The symbol that a store writes before the amount; a code it has none for is written out.
std::string SymbolOf(const std::string& code)
{
    constexpr std::pair<std::string_view, std::string_view> SYMBOLS[]
        = {{"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}, {"JPY", "¥"}, {"INR", "₹"}, {"BRL", "R$"}};
    const auto found = std::ranges::find(SYMBOLS, code, &std::pair<std::string_view, std::string_view>::first);
    // The no-break space keeps the code and the amount on one line.
    return found == std::end(SYMBOLS) ? code + "\u00A0" : std::string(found->second);
}

/// Stores price to the cent, or to the whole unit where a unit is worth little.
int DecimalPlaces(const TestStore::Currency& currency)
{
    constexpr double SMALL_UNIT_DOLLARS = 0.05;
    // A currency at 0.0067 dollars gets no decimals, one at 1.10 dollars gets two.
    return currency.dollars.ToDouble() < SMALL_UNIT_DOLLARS ? 0 : 2;
}

bool IsApple()
{
    // Every platform but Android counts as Apple's, the desktop included.
    return Device::current().platform != Device::Platform::ANDROID;
}

StoreListing WithReceipt(StoreListing listing, const std::string& orderId, bool isDeferred)
{
    const Json purchase = Json::Object({{"orderId", orderId}, {"productId", listing.storeSpecificId},
        {"purchaseState", isDeferred ? PURCHASE_STATE_DEFERRED : PURCHASE_STATE_PAID}});
    // JSON text is nested twice: "Payload" is text that holds "json", which is text again. A
    // reader has to parse the receipt, the payload and the purchase in turn.
    const Json payload = Json::Object({{"json", purchase.Dump()}, {"signature", "test"}});
    listing.receipt
        = Json::Object({{"Store", IsApple() ? "AppleAppStore" : "GooglePlay"}, {"Payload", payload.Dump()}}).Dump();
    listing.transactionID = orderId;
    return listing;
}

} // namespace

TestStore::Faults& TestStore::faults()
{
    return *s_faults;
}

TestStore::Currency& TestStore::currency()
{
    return *s_currency;
}

void TestStore::OnCreate()
{
    m_prices = Json::Parse(Assets::Read("JSON/TestStorePrices.json").value_or("{}"));

    // Without a receipts file this is null, and the store starts with no orders.
    const Json saved = StandIn::ReadAnswers(RECEIPTS_FILE);
    m_orderCount = saved["orderCount"].asInt();
    for (const Json& order : saved["orders"].items()) {
        m_orders.push_back({order["id"].asString(), order["productId"].asString(),
            DateTime::Parse(order["date"].asString()).value_or(DateTime::MIN), order["isDeferred"].asBool(),
            order["isFinished"].asBool()});
    }
}

bool TestStore::SaveOrders() const
{
    const Json orders = Json::ArrayOf(m_orders, [](const Order& order) {
        return Json::Object({{"id", order.id}, {"productId", order.productId}, {"date", order.date.ToIso8601()},
            {"isDeferred", order.isDeferred}, {"isFinished", order.isFinished}});
    });
    return Files::TryWrite(
        RECEIPTS_FILE, Json::Object({{"orderCount", m_orderCount}, {"orders", orders}}).DumpIndented());
}

void TestStore::Initialize(Listener& listener, std::vector<ProductRequest> products)
{
    m_listener = &listener;
    // A start that is still waiting is dropped, so only the latest call is answered.
    StopCoroutine(m_starting);
    m_starting = StartCoroutine(Start(std::move(products)));
}

Coroutine TestStore::Start(std::vector<ProductRequest> products)
{
    // Waits at least one frame even when nothing is wrong, so OnInitialized never runs inside
    // Initialize.
    do
        co_await NextFrame();
    while (faults().unready || !Device::current().isInternetReachable);

    // Listings from an earlier start mean that its unfinished orders were already scheduled; a
    // repeated Initialize must not deliver them twice.
    const bool isFirstStart = m_listings.empty();
    m_listings.clear();
    for (const ProductRequest& request : products)
        m_listings.push_back(MakeListing(request));
    m_listener->OnInitialized(m_listings);

    for (Order& order : m_orders) {
        // A deferred order stays held while the defer fault is set. Without the fault it now
        // counts as paid.
        if (isFirstStart && !order.isFinished && !(order.isDeferred && faults().defer)) {
            // Must come before the lambda, which captures a copy of the order: the receipt is made
            // from that copy.
            order.isDeferred = false;
            AfterUnscaled(ANSWER_SECONDS, [this, order] { Deliver(order); });
        }
    }
}

StoreListing TestStore::MakeListing(const ProductRequest& request) const
{
    const std::string& storeId = IsApple() ? request.appleStoreID : request.googleStoreID;
    const std::string price = m_prices[request.id].asString();

    StoreListing listing;
    listing.id = request.id;
    listing.storeSpecificId = storeId.empty() ? request.id : storeId;
    listing.type = request.type;
    // An unpriced or withheld product still gets a listing, not available to purchase, so the
    // listings match the requests one for one.
    if (price.empty() || faults().unavailableProducts.contains(request.id))
        return listing;

    const int places = DecimalPlaces(currency());
    // A price of "4.99" at 1.10 dollars gives 4.536, rounded to 4.54 and shown as "€4.54". At
    // 0.0067 dollars it gives 744.8, shown as "¥745".
    listing.localizedPrice = (Decimal::Parse(price).value_or(0) / currency().dollars).Round(places);
    listing.localizedPriceString
        = SymbolOf(currency().code) + fmt::format("{:.{}f}", listing.localizedPrice.ToDouble(), places);
    listing.isoCurrencyCode = currency().code;
    listing.availableToPurchase = true;
    const auto order = std::ranges::find(m_orders, request.id, &Order::productId);
    // Only a finished order shows as owned here. An unfinished one gets its receipt when Deliver
    // offers it.
    return order != m_orders.end() && order->isFinished ? WithReceipt(listing, order->id, false) : listing;
}

const StoreListing* TestStore::FindListing(std::string_view productId) const
{
    const auto found = std::ranges::find(m_listings, productId, &StoreListing::id);
    return found == m_listings.end() ? nullptr : &*found;
}

std::optional<StorePurchaseFailureReason> TestStore::WhyNotForSale(const std::string& productId) const
{
    if (!Device::current().isInternetReachable)
        return PURCHASING_UNAVAILABLE;
    if (!FindListing(productId))
        return PRODUCT_UNAVAILABLE;
    // One sheet at a time, because m_sheetProductId holds a single product.
    if (m_sheet)
        return EXISTING_PURCHASE_PENDING;
    // A finished consumable is no longer in m_orders, so it can be bought again. What is found
    // here is either owned already or still waiting for the listener.
    if (const auto order = std::ranges::find(m_orders, productId, &Order::productId); order != m_orders.end())
        return order->isFinished ? DUPLICATE_TRANSACTION : EXISTING_PURCHASE_PENDING;
    return std::nullopt;
}

void TestStore::InitiatePurchase(const std::string& productId)
{
    if (const auto reason = WhyNotForSale(productId))
        Fail(productId, *reason);
    else
        OpenSheet(*FindListing(productId));
}

void TestStore::OpenSheet(const StoreListing& listing)
{
    m_sheetProductId = listing.id;
    m_sheet = Templates::Instantiate("TestStoreSheet", object());
    m_sheet->Find("Price")->Get<Text>()->setText(listing.localizedPriceString);
    m_sheet->Find("BuyButton")->Get<Button>()->OnClick.Subscribe(this, [this] { CloseSheet(true); });
    m_sheet->Find("CloseButton")->Get<Button>()->OnClick.Subscribe(this, [this] { CloseSheet(false); });
}

void TestStore::Update()
{
    // The sheet is tested first, so the back input is asked for only while one is open.
    if (m_sheet && Input::TakeBack())
        CloseSheet(false);
}

void TestStore::CloseSheet(bool pays)
{
    // Clears m_sheet before anything else: WhyNotForSale below would otherwise take this very
    // sheet for a pending purchase.
    std::exchange(m_sheet, nullptr)->Destroy();
    if (!pays)
        return Fail(m_sheetProductId, USER_CANCELLED);
    // A set fault wins over the real state. The sale is checked again because the connection may
    // have gone while the sheet was open.
    if (const auto reason = faults().failure ? faults().failure : WhyNotForSale(m_sheetProductId))
        return Fail(m_sheetProductId, *reason);

    // The time keeps apart the orders of two devices that share a cloud save.
    const DateTime now = DateTime::UtcNow();
    // The count is saved with the orders and goes on across runs: after 7 orders the next id ends
    // in ".8".
    const std::string id = fmt::format("TEST.{}.{}", now.unixMilliseconds(), ++m_orderCount);
    const Order order{id, m_sheetProductId, now, faults().defer};
    m_orders.push_back(order);
    // The order is on disk before it is delivered, so quitting in between loses nothing: the next
    // start delivers it. If saving fails, the order and the count are taken back and the payment
    // fails.
    if (!SaveOrders()) {
        m_orders.pop_back();
        --m_orderCount;
        return Fail(m_sheetProductId, UNKNOWN);
    }
    AfterUnscaled(ANSWER_SECONDS, [this, order] { Deliver(order); });
}

void TestStore::Fail(const std::string& productId, StorePurchaseFailureReason reason)
{
    // Captures copies, since `productId` may refer to m_sheetProductId, which another sheet can
    // change before the answer is due.
    AfterUnscaled(ANSWER_SECONDS, [=, this] { m_listener->OnPurchaseFailed(productId, reason); });
}

void TestStore::Deliver(const Order& order)
{
    // An order whose product is not listed stays unfinished, until a start that lists it.
    const StoreListing* listed = FindListing(order.productId);
    if (!listed)
        return;
    const StoreListing listing = WithReceipt(*listed, order.id, order.isDeferred);
    // Any other answer leaves the order as it is, to be offered again at the next run's start.
    if (m_listener->ProcessPurchase(listing) != Processing::COMPLETE)
        return;

    // `order` is a copy, so the kept one is looked up by id, and only after the listener has run,
    // as its code may have changed m_orders.
    const auto kept = std::ranges::find(m_orders, order.id, &Order::id);
    if (kept == m_orders.end())
        return;
    if (listing.type == StoreProductType::CONSUMABLE)
        m_orders.erase(kept);
    else
        kept->isFinished = true;
    // Should this fail, the file still has the order as unfinished, and the next run delivers it
    // again.
    SaveOrders();
}

void TestStore::RestoreTransactions(Callback<bool> onDone)
{
    AfterUnscaled(ANSWER_SECONDS, [this, onDone] {
        if (!Device::current().isInternetReachable)
            return onDone(false);
        // Walks a copy, because Deliver can change m_orders during the loop.
        for (const Order& order : std::vector(m_orders)) {
            if (order.isFinished)
                Deliver(order);
        }
        onDone(true);
    });
}

std::optional<SubscriptionInfo> TestStore::GetSubscriptionInfo(const StoreListing& product) const
{
    // WithReceipt sets transactionID to the order's id, so a listing without a receipt finds no
    // order.
    const auto order = std::ranges::find(m_orders, product.transactionID, &Order::id);
    if (order == m_orders.end())
        return std::nullopt;
    // Counted once from the purchase and never renewed: bought on 1 March, it expires on 31 March.
    return SubscriptionInfo{order->date, order->date.AddDays(SUBSCRIPTION_DAYS)};
}

} // namespace rummage
