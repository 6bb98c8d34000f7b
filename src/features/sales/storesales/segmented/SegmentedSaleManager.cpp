/*
 * Builds the held sales from the saved entries and the cached remote text, and keeps the list, the
 * current sale and the status in step. ReInit() rebuilds the list and writes it back to the
 * profile, while expiry and purchases take sales out of it. Each of these paths ends in Refresh(),
 * which picks the current sale and has it announced. The record of shown overlays lives in a
 * sale's profileEntry and reaches the profile through Save().
 */
#include "features/sales/storesales/segmented/SegmentedSaleManager.h"

#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "features/sales/storesales/segmented/SegmentedSalesRemote.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "segmentation/RemoteConfigManager.h"
#include "store/StoreManager.h"

#include <algorithm>

namespace rummage {
namespace {

ProfileSegmentedSale& Saved()
{
    return Profile::instance().segmentedSale();
}

bool CanLoad()
{
    return Clock::isReady() && StoreManager::hasProducts();
}

/// Nothing of a text with a fault counts.
std::vector<SegmentedSaleEntry> ParseEntries(std::string_view text)
try {
    return SegmentedSalesRemote::Deserialize(text);
} catch (const JsonError&) {
    return {};
}

} // namespace

void SegmentedSaleManager::OnCreate()
{
    // This flag is not saved, so in each run the overlay waits for a first completed level before
    // it opens by itself.
    Level::OnComplete.Subscribe(this, [this] { m_hasPlayedLevel = true; });
    StoreManager::OnPurchaseComplete.Subscribe(this, &SegmentedSaleManager::OnPurchaseComplete);
}

void SegmentedSaleManager::Init()
{
    // The looks have to be loaded before ReInit(), as a sale whose set is not found there is
    // invalid and would be dropped.
    m_uiSets.Load(JSONUtils::LoadResource(SegmentedSaleUISets::PATH));
    m_initialized = true;
    ListenForRestores();
    ReInit();

    RemoteConfigManager::AddConsumer("segmentedSale", {this, &SegmentedSalesRemote::TryAddParameters});
}

// Loading

void SegmentedSaleManager::OnProfileRestored(bool success)
{
    if (success)
        ReInit();
}

void SegmentedSaleManager::LoadRemote(std::string text)
{
    m_cachedRemoteData = std::move(text);
    ReInit();
}

void SegmentedSaleManager::LoadRemoteReset(bool reset)
{
    if (!reset)
        return;
    Saved().salesData.clear();
    // This cannot be left to ReInit(), which saves nothing while its load is pending or when the
    // held and saved lists are both empty.
    Profile::Save();
    ReInit();
}

void SegmentedSaleManager::ReInit()
{
    m_sales.clear();
    // Until the clock and the catalogue are there, the list stays empty and Save() is skipped,
    // since it would wipe the saved sales. Update() then makes up for the load.
    m_isLoadPending = !CanLoad();
    if (!m_isLoadPending) {
        for (const SegmentedSaleEntry& entry : Saved().salesData)
            TryAdd(entry);
        AddRemoteSales();
        Save();
    }
    Refresh();
}

void SegmentedSaleManager::AddRemoteSales()
{
    for (SegmentedSaleEntry& entry : ParseEntries(m_cachedRemoteData)) {
        const auto held = FindSale(entry.data.id);
        // Compared as this player would get it: a sale whose product was swapped would else start afresh every time.
        if (held == m_sales.end() || !(*held)->data().Equals(SegmentedSale(entry, m_uiSets).data()))
            TryAdd(std::move(entry));
    }
}

void SegmentedSaleManager::TryAdd(SegmentedSaleEntry entry)
{
    const auto sale = std::make_shared<SegmentedSale>(std::move(entry), m_uiSets);
    if (!sale->IsValid() || !sale->CheckTime())
        return;
    // A changed sale takes the place of the held one and so keeps its rank among equal priorities.
    // A new version that fails the checks above leaves the held sale as it was.
    if (const auto held = FindSale(sale->id()); held != m_sales.end())
        *held = sale;
    else
        m_sales.push_back(sale);
}

std::vector<SegmentedSaleManager::SalePtr>::iterator SegmentedSaleManager::FindSale(const std::string& id)
{
    return std::ranges::find(m_sales, id, &SegmentedSale::id);
}

void SegmentedSaleManager::Save() const
{
    if (m_sales.empty() && Saved().salesData.empty())
        return;
    // Just the held sales are written back, so entries that proved invalid or over leave the
    // profile here.
    Saved().salesData.clear();
    for (const SalePtr& sale : m_sales)
        Saved().salesData.push_back(sale->profileEntry);
    Profile::Save();
}

// The status

void SegmentedSaleManager::Update()
{
    if (!m_initialized)
        return;
    if (m_isLoadPending && CanLoad())
        return ReInit();
    const auto isExpired = [](const SalePtr& sale) { return !sale->CheckTime(); };
    // The clock is asked first because CheckTime() is false without it, and every sale would be
    // dropped as expired.
    if (Clock::isReady() && std::erase_if(m_sales, isExpired) > 0)
        return Refresh();
    TimedFeatureManager::Update();
}

void SegmentedSaleManager::Refresh()
{
    m_currentSale = nullptr;
    for (const SalePtr& sale : m_sales) {
        // The strict comparison keeps the first of equals: with priorities 3, 7 and 7, the second
        // sale is chosen.
        if (sale->unlocked() && (!m_currentSale || sale->data().priority > m_currentSale->data().priority))
            m_currentSale = sale;
    }
    const Status before = status();
    RefreshStatus();
    // Another sale may have become current under the same status. Without this the button and
    // banners would not hear of it.
    if (status() == before)
        OnStatusChanged.Raise();
}

SegmentedSaleManager::Status SegmentedSaleManager::onlineStatus() const
{
    if (!m_currentSale)
        return Status::NON_ACTIVE;
    if (!m_currentSale->unlocked())
        return Status::LOCKED;
    return m_currentSale->canBePurchased() && m_currentSale->CheckTime() ? Status::ACTIVE : Status::NON_ACTIVE;
}

// The automatic overlay

bool SegmentedSaleManager::IsGoingToShowPopup() const
{
    if (!IsActive() || m_currentSale->uiSet().overlay.empty() || !m_hasPlayedLevel)
        return false;
    const SegmentedSaleEntry& entry = m_currentSale->profileEntry;
    const int level = Profile::instance().progress().savedLevel;
    // With minimumLevel 20, an interval of 5 and savedLevel 24, this gives 24 + 1 - 20 = 5 and the
    // overlay is due; at 25 it gives 6 and is not. An interval of 0 turns the rule off, which also
    // avoids a division by zero.
    const int64_t levelsSinceUnlock = int64_t{level} + 1 - entry.data.minimumLevel;
    const int interval = entry.data.autoOpenPopupEveryXLevel;
    const bool isDueByLevel = interval != 0 && entry.lastLevelPopupShown != level && levelsSinceUnlock % interval == 0;
    const bool isDueToday = entry.data.autoOpenPopupEveryDay && IsAnotherDay(entry.lastDatePopupShown, Clock::utcNow());
    return isDueByLevel || isDueToday;
}

bool SegmentedSaleManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    // Both records are set whichever rule was due, so one showing settles the level rule and the
    // daily rule together.
    m_currentSale->profileEntry.lastLevelPopupShown = Profile::instance().progress().savedLevel;
    m_currentSale->profileEntry.lastDatePopupShown = Clock::utcNow();
    Save();
    return true;
}

// Purchases

bool SegmentedSaleManager::IsPurchasingProduct(const std::string& productId) const
{
    return m_purchasing && m_purchasing->productID() == productId;
}

/// Goes by the purchase's context, not by who started it: a payment may clear in a later run.
void SegmentedSaleManager::OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context)
{
    const std::optional<std::string> id = SaleIdOf(context, SegmentedSale::SALE_NAME);
    if (!success || !id)
        return;
    m_lastPurchasedSaleProductId = product.id;
    m_purchasing = nullptr;
    // The id is noted for repeatable sales too, though canBePurchased() heeds it just for one-time
    // ones. A repeatable sale also leaves the list, and can return from the cached remote text at
    // the next ReInit().
    Saved().purchasedSaleIDs.push_back(*id);
    std::erase_if(Saved().salesData, [&](const SegmentedSaleEntry& entry) { return entry.data.id == *id; });
    Profile::Save();
    std::erase_if(m_sales, [&](const SalePtr& sale) { return sale->id() == *id; });
    Refresh();
}

} // namespace rummage
