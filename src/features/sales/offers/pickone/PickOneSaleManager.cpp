/*
 * Runs the weekly window of the sale and decides which three neighbouring bundles the player sees.
 * The bundles' contents come from the file; once the store's catalogue is there, they are matched
 * with it and numbered by rising coin value. RefreshOnline moves the saved window and the status
 * along, and a purchase closes the window through the saved flag. The offer itself is not stored:
 * the product getters work it out from the purchase history on each call, all starting from
 * GetMidElementProductIndex, so they agree as long as that history and the catalogue stand still.
 */
#include "features/sales/offers/pickone/PickOneSaleManager.h"

#include "app/TimeUtils.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "features/sales/offers/steps/PurchaseHistory.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/sales/ProfileOfferSales.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

/// Buy-all products never hold this text.
bool IsBundle(const std::string& productId)
{
    return productId.find("pick_one_sale") != std::string::npos;
}

std::string BundleId(int number)
{
    // Number 3 ends in "03" and number 12 in "12".
    return fmt::format("{}{:02}", PickOneSaleManager::BUNDLE_PREFIX, number);
}

/// The week of `t` when weeks begin on Monday and week 1 is the one holding 1 January.
int FirstDayWeek(DateTime t)
{
    const DateTime newYear(t.year(), 1, 1);
    const int newYearFromMonday = (static_cast<int>(newYear.dayOfWeek()) + 6) % 7;
    // In 2025, 1 January is a Wednesday, two days after Monday: Sunday the 5th gives (4 + 2) / 7 +
    // 1 = 1, and Monday the 6th gives (5 + 2) / 7 + 1 = 2.
    return (t.dayOfYear() - 1 + newYearFromMonday) / 7 + 1;
}

} // namespace

const std::vector<StorePayout>& PickOneSaleManager::PickOneSaleProduct::PayoutsOfPlace(int place) const
{
    // Static because a reference is returned; a local list would be gone by the time the caller
    // reads it.
    static const std::vector<StorePayout> NONE;
    switch (place) {
    case 0: return payoutsSet1;
    case 1: return payoutsSet2;
    case 2: return payoutsSet3;
    default: return NONE;
    }
}

PickOneSaleManager::PickOneSaleManager() : StoreSaleManager("pickOneSale") { }

void PickOneSaleManager::Init()
{
    StartStatus();
    // The file must be read before the store's products are handled, since OnProductsInitialized
    // looks each of them up in m_products. A catalogue that is already there is handled directly,
    // a later one through the subscription.
    LoadProducts();
    if (const StoreProductCollection* products = StoreManager::products())
        OnProductsInitialized(*products);
    StoreManager::OnProductsInitialized.Subscribe(this, &PickOneSaleManager::OnProductsInitialized);
    StoreManager::OnPurchaseComplete.Subscribe(this, &PickOneSaleManager::OnPurchaseComplete);
    ListenForChanges();
    m_initialized = true;
}

void PickOneSaleManager::LoadProducts()
{
    m_products.clear();
    JSONUtils::TryLoad(PATH, [this] {
        const Json data = JSONUtils::LoadResource(PATH);
        for (const Json& node : data["products"].items()) {
            PickOneSaleProduct product{.id = node["id"].asString(),
                .payoutsSet1 = StorePayout::DeserializeList(node["set1"]),
                .payoutsSet2 = StorePayout::DeserializeList(node["set2"]),
                .payoutsSet3 = StorePayout::DeserializeList(node["set3"])};
            // A later entry with the same id replaces the earlier one.
            m_products[product.id] = std::move(product);
        }
    });
}

void PickOneSaleManager::OnProductsInitialized(const StoreProductCollection& products)
{
    m_pickOneSaleIdsToCoinsValue.clear();
    for (const StoreProduct& product : products.all) {
        const auto bundle = m_products.find(product.id);
        if (!IsBundle(product.id) || bundle == m_products.end())
            continue;
        // The first place's contents alone set a bundle's coin value. A bundle with no coins there
        // gets no value and counts as a gap below.
        for (const StorePayout& payout : bundle->second.payoutsSet1) {
            if (IsCoinsPayout(payout))
                m_pickOneSaleIdsToCoinsValue[product.id] = static_cast<int>(payout.quantity);
        }
    }
    // The places are chosen by number as rising coin value: bundles past a gap would be offered out of order.
    std::map<std::string, int> numbered;
    // With values for 1, 2 and 4, the count stops at 3: bundles 1 and 2 stay and the warning names
    // number 3.
    for (int number = 1; m_pickOneSaleIdsToCoinsValue.contains(BundleId(number)); ++number)
        numbered[BundleId(number)] = m_pickOneSaleIdsToCoinsValue[BundleId(number)];
    if (numbered.size() < m_pickOneSaleIdsToCoinsValue.size()) {
        Log::Warning("[PickOneSaleManager] No coin value for {}: the bundles from there on are left out",
            BundleId(static_cast<int>(numbered.size()) + 1));
    }
    m_pickOneSaleIdsToCoinsValue = std::move(numbered);
}

ProfilePickOneSale& PickOneSaleManager::saved() const
{
    return Profile::instance().pickOneSale();
}

DateTime PickOneSaleManager::startTime() const
{
    return saved().startTime;
}

DateTime PickOneSaleManager::endTime() const
{
    return saved().endTime;
}

TimeSpan PickOneSaleManager::timeRemaining() const
{
    return status() == Status::ACTIVE ? TimeUtils::ClampTimeSpan(endTime() - Clock::utcNow()) : TimeSpan::ZERO;
}

std::string PickOneSaleManager::startDateID() const
{
    // A start in week 5 of 2025 gives "052025". The id hangs on the start alone, so it stays the
    // same throughout the window.
    return fmt::format("{:02}{}", FirstDayWeek(startTime()), startTime().year());
}

void PickOneSaleManager::CalculatesNewEvent()
{
    ProfilePickOneSale& sale = saved();
    // Both flags belong to one window; carried over, they would close the next one from the start
    // and hold back its popup.
    sale.userHasPurchased = false;
    sale.introPopupShown = false;
    CalculateNewEventDate(sale.startTime, sale.endTime);
    Profile::Save();
}

void PickOneSaleManager::CalculateNewEventDate(DateTime& start, DateTime& end) const
{
    const int weekday = std::clamp(Config::instance().GetValue(Key("dayOfWeek"), 0), 0, 6);
    const DateTime tomorrow = Clock::utcNow().date().AddDays(1);
    // The end is found first and the start counted back from it, which is why RefreshOnline checks
    // whether a first window is already running.
    end = TimeUtils::GetNextWeekDay(tomorrow, static_cast<DayOfWeek>(weekday)).AddHours(END_HOUR);
    start = end - WINDOW;
}

bool PickOneSaleManager::CheckTime(DateTime t) const
{
    return startTime() <= t && t <= endTime();
}

bool PickOneSaleManager::CheckTime() const
{
    return CheckTime(Clock::utcNow());
}

void PickOneSaleManager::MarkClaimed()
{
    saved().userHasPurchased = true;
    Profile::Save();
}

bool PickOneSaleManager::IsGoingToShowSalePopup() const
{
    return !saved().introPopupShown && status() == Status::ACTIVE;
}

bool PickOneSaleManager::HandleSalePopup()
{
    if (!IsGoingToShowSalePopup())
        return false;
    // Saved before the popup opens, so the answer is true once per window; CalculatesNewEvent
    // clears the flag for the next.
    saved().introPopupShown = true;
    Profile::Save();
    return true;
}

void PickOneSaleManager::RefreshOnline(bool /*force*/)
{
    const bool wasOffline = status() == Status::OFFLINE;
    // DateTime::MIN marks a profile for which no window has been worked out yet.
    if (endTime() == DateTime::MIN) {
        CalculatesNewEvent();
        if (CheckTime())
            SetStatus(hasBundles() ? Status::ACTIVE : Status::OVER);
        return;
    }
    // A payment for this window that cleared while the clock or the catalogue was missing ends the sale now.
    if (wasOffline && !saved().userHasPurchased && CheckTime()) {
        bool bought = false;
        VisitPurchasesInWindow(startTime(), endTime(), "pick_one_", [&bought](const std::string&) { bought = true; });
        // Sets the flag that the next condition reads, so the sale goes to OVER within this same
        // refresh.
        if (bought)
            MarkClaimed();
    }
    if (saved().userHasPurchased || !CheckTime() || !hasBundles()) {
        // After a purchase in mid-window the old dates stay until the end has passed; moving them
        // sooner would clear the flag and could offer the sale again in the same week.
        if (Clock::utcNow() >= endTime())
            CalculatesNewEvent();
        SetStatus(Status::OVER);
        return;
    }
    SetStatus(Status::ACTIVE);
}

void PickOneSaleManager::OnPurchaseComplete(bool success, const StoreProduct& /*product*/, const Json& context)
{
    const Json& analytics = context["analytics"];
    // These fields are the ones PurchaseContext wrote. Comparing the id keeps a payment that
    // clears late, after the dates have moved on, from closing the new window.
    if (!success || analytics["saleName"].asString() != SALE_NAME || analytics["saleId"].asString() != startDateID())
        return;
    MarkClaimed();
    RefreshStatus();
}

int PickOneSaleManager::CoinsOfBundle(int number) const
{
    const auto coins = m_pickOneSaleIdsToCoinsValue.find(BundleId(number));
    return coins == m_pickOneSaleIdsToCoinsValue.end() ? 0 : coins->second;
}

int PickOneSaleManager::HighestCoinsPurchased() const
{
    const auto* storeCoins = StoreManager::idsToCoinsValue();
    int highest = 0;
    for (const PurchaseRecord& purchase : Profile::instance().previousPurchases().purchases) {
        // Bundles are valued by this sale's own table and other products by the store's; a product
        // found in neither adds nothing.
        if (IsBundle(purchase.product)) {
            if (const auto coins = m_pickOneSaleIdsToCoinsValue.find(purchase.product);
                coins != m_pickOneSaleIdsToCoinsValue.end())
                highest = std::max(highest, coins->second);
        } else if (storeCoins) {
            if (const auto coins = storeCoins->find(purchase.product); coins != storeCoins->end())
                highest = std::max(highest, coins->second);
        }
    }
    return highest;
}

int PickOneSaleManager::GetMidElementProductIndex() const
{
    if (Profile::instance().previousPurchases().purchases.empty())
        return NON_PAYER_MID_BUNDLE;
    const int highest = HighestCoinsPurchased();
    const int count = bundleCount();
    int number = 1;
    for (;; ++number) {
        if (count < number)
            return count - 1;
        if (CoinsOfBundle(number) >= highest)
            break;
    }
    // The middle needs a neighbour on each side. With six bundles worth 100 to 600 in steps of
    // 100, a highest purchase of 350 stops at number 4; one of 100 stops at 1 and is raised to 2;
    // one of 600 stops at 6 and is lowered to 5. A highest of 700 runs past the last bundle and
    // returns 5 above.
    return std::max(2, std::min(count - 1, number));
}

const PickOneSaleManager::PickOneSaleProduct* PickOneSaleManager::GetProductForElement(int index) const
{
    if (index < 0 || index >= PLACES)
        return nullptr;
    // A middle of 4 puts bundles 3, 4 and 5 in places 0, 1 and 2. The pointer returned looks into
    // m_products, so it holds until LoadProducts clears that map.
    const auto product = m_products.find(BundleId(index + GetMidElementProductIndex() - 1));
    return product == m_products.end() ? nullptr : &product->second;
}

std::string PickOneSaleManager::GetBuyAllProductId() const
{
    // Takes the number of the bundle in place 0: a middle of 4 gives "03", and the lowest trio,
    // with a middle of 2, gives "01".
    return fmt::format("{}{:02}", BUY_ALL_PREFIX, GetMidElementProductIndex() - 1);
}

std::vector<StorePayout> PickOneSaleManager::PayoutsOfBundle(int place) const
{
    const PickOneSaleProduct* bundle = GetProductForElement(place);
    return bundle ? bundle->PayoutsOfPlace(place) : std::vector<StorePayout>{};
}

std::vector<StorePayout> PickOneSaleManager::PayoutsOfBuyAll() const
{
    std::vector<StorePayout> payouts;
    for (int place = 0; place < PLACES; ++place)
        std::ranges::copy(PayoutsOfBundle(place), std::back_inserter(payouts));
    return payouts;
}

Json PickOneSaleManager::PurchaseContext(const std::string& productId, std::optional<int> place, bool fromMapIcon) const
{
    Json analytics = Json::Object();
    // Slots count from 1, so place 0 is written as 1; without a place the field is left out.
    if (place)
        analytics.Set("transactionSlot", *place + 1);
    analytics.Set("saleId", startDateID());
    analytics.Set("saleTimeLeft", timeRemaining().totalMinutes());
    analytics.Set("userSaleBundle", productId);
    // OnPurchaseComplete recognises the sale by this name and the id above; if either changed here
    // alone, a purchase would no longer end the window there.
    analytics.Set("saleName", std::string(SALE_NAME));
    analytics.Set(
        "transactionSource", fromMapIcon ? std::string("mapIcon") : ScreenManager::instance().currentScreenName());
    return Json::Object({{"analytics", analytics}});
}

} // namespace rummage
