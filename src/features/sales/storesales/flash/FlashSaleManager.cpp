/*
 * Keeps the schedule of flash sales and picks the one that the player has now. The schedule is the
 * bundled file overlaid with the remote data cached in the profile, while the profile holds which
 * sale is current. RefreshOnline ends a sale that has run out, looks for another and then sets the
 * status from the result; the button, carousels and popups follow OnStatusChanged. The record of
 * the last automatic overlay is kept in memory, apart from the profile.
 */
#include "features/sales/storesales/flash/FlashSaleManager.h"

#include "backend/OnlineTimeManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "features/sales/storesales/general/GeneralStoreSaleManager.h"
#include "features/sales/storesales/widgets/SaleOffer.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/sales/ProfileFlashSale.h"
#include "segmentation/RemoteConfigManager.h"
#include "store/StoreManager.h"

#include <algorithm>

namespace rummage {
namespace {

ProfileFlashSale& Saved()
{
    return Profile::instance().flashSale();
}

int SavedLevel()
{
    return Profile::instance().progress().savedLevel;
}

} // namespace

void FlashSaleManager::OnCreate()
{
    Level::OnComplete.Subscribe(this, [this] { m_hasPlayedLevel = true; });
    // Subscribed before Init, so a purchase that completes early is still counted.
    StoreManager::OnPurchaseComplete.Subscribe(this, &FlashSaleManager::OnPurchaseComplete);
}

void FlashSaleManager::Init()
{
    StartStatus();
    Load();
    ListenForRestores();
    OnlineTimeManager::OnSynchronized.Subscribe(this, [this] {
        RefreshStatus();
        CalculateCurrentSale(status() == Status::LOCKED);
    });
    m_initialized = true;

    const auto takeRemote = [this](const RemoteParameters& parameters) {
        // The reset comes before the schedule of the same delivery, so that the new data is cached
        // and loaded on top of the cleared record.
        LoadRemoteReset(parameters.Flag("flashSaleReset").value_or(false));
        if (auto definition = parameters.Text("flashSale"))
            LoadRemote(std::move(*definition));
    };
    RemoteConfigManager::AddConsumer("flashSale", {this, takeRemote});
}

// The schedule

void FlashSaleManager::Load()
{
    // Pointers from currentSale and NextSale lead into this list, so none may be held across a
    // load.
    m_sales.clear();
    AddSales(JSONUtils::LoadResource(PATH));
    // Added second, so that a remote sale replaces the bundled one of the same id. A cache that
    // cannot be parsed adds nothing and leaves the bundled sales.
    AddSales(Json::TryParse(Saved().cachedRemoteData).value_or(Json()));
    // A saved sale that the new schedule no longer holds cannot be shown or timed, so the profile
    // lets go of it.
    if (!currentSale())
        Saved().SaleEnd();
}

void FlashSaleManager::AddSales(const Json& definition)
{
    for (const Json& element : definition["sales"].items()) {
        Sale sale(element);
        // The profile takes an empty id for no sale, so such a one would start again at every look.
        if (sale.id.empty())
            continue;
        // A replaced sale keeps its place in the list, which matters because CalculateCurrentSale
        // takes the first that fits.
        if (const auto known = std::ranges::find(m_sales, sale.id, &Sale::id); known != m_sales.end())
            *known = std::move(sale);
        else
            m_sales.push_back(std::move(sale));
    }
}

void FlashSaleManager::LoadRemote(std::string data)
{
    // Compared before the text is moved into the profile, after which it can no longer be read.
    const bool isNew = data != Saved().cachedRemoteData;
    Saved().CacheRemoteData(std::move(data));
    Profile::Save();
    Load();
    RefreshStatus(true);
    // New data may alter the product or templates of a running sale while its id and status stay
    // the same, so listeners are told in any case.
    if (isNew)
        OnStatusChanged.Raise();
}

void FlashSaleManager::LoadRemoteReset(bool reset)
{
    if (!reset)
        return;
    Saved().Reset();
    Profile::Save();
}

// Null both when the profile has no sale and when its id is not in the schedule; hasSale looks at
// the profile alone.
const FlashSale* FlashSaleManager::currentSale() const
{
    if (!Saved().hasSale())
        return nullptr;
    const auto found = std::ranges::find(m_sales, Saved().currentSaleId, &Sale::id);
    return found == m_sales.end() ? nullptr : &*found;
}

bool FlashSaleManager::hasSale() const
{
    return Saved().hasSale();
}

// The status

void FlashSaleManager::OnProfileRestored(bool success)
{
    if (!success)
        return;
    // The restored profile brings its own cached schedule and current sale, so the list is rebuilt
    // before the status is judged.
    Load();
    RefreshStatus();
}

void FlashSaleManager::RefreshOnline(bool force)
{
    // While the refresh of an unlock has yet to look for a sale, the sale that a locked feature kept is ended.
    const bool wasLocked = status() == Status::LOCKED;
    if (const Sale* sale = currentSale(); sale && (force || !sale->isActive()))
        CalculateCurrentSale(wasLocked);
    // A device clock set back counts as due, or nothing would be looked for until it had caught up.
    const TimeSpan sinceCalculate = DateTime::UtcNow() - m_lastCalculate;
    const bool isDue = sinceCalculate > UPDATE_CALCULATE_INTERVAL || sinceCalculate < TimeSpan::ZERO;
    // Without a sale the search runs once per interval, not at each refresh, unless it is forced.
    if (!currentSale() && (force || isDue)) {
        m_lastCalculate = DateTime::UtcNow();
        CalculateCurrentSale(false);
    }
    // Asked again, since the steps above may have ended the sale or started another.
    const Sale* sale = currentSale();
    SetState(sale && sale->isActive() ? Status::ACTIVE : Status::NON_ACTIVE);
}

void FlashSaleManager::CalculateCurrentSale(bool isLocked)
{
    if (isLocked)
        return Saved().SaleEnd();
    const Sale* current = currentSale();
    // A running sale is left alone even when the refresh is forced, and without the server clock
    // no window can be checked.
    if (!Clock::isReady() || (current && current->isActive()))
        return;
    if (Saved().hasSale()) {
        Saved().SaleEnd();
        Profile::Save();
    }

    const DateTime now = Clock::utcNow();
    // Where windows overlap, the order of the list decides: if A runs from day 1 to 10 and B from
    // day 5 to 15, day 7 gives A when A is listed first, and B once A is bought up or passed.
    const auto next = std::ranges::find_if(
        m_sales, [now](const Sale& sale) { return sale.CheckTimeStart(now) && sale.CanStart(); });
    if (next != m_sales.end()) {
        Saved().SaleStart(next->id);
        Profile::Save();
    }
}

const FlashSaleManager::Sale* FlashSaleManager::NextSale() const
{
    if (!Clock::isReady())
        return nullptr;
    const Sale* next = nullptr;
    for (const Sale& sale : m_sales) {
        // The strict comparison keeps the first listed of two sales that start at the same moment.
        if (sale.startTime > Clock::utcNow() && (!next || sale.startTime < next->startTime))
            next = &sale;
    }
    return next;
}

void FlashSaleManager::SetState(Status state)
{
    // One sale can follow another with the status ACTIVE before and after. Comparing the ids
    // catches that, and the event is raised here only when the status itself has not changed.
    const bool isNewSale = std::exchange(m_announcedSaleId, Saved().currentSaleId) != Saved().currentSaleId;
    const Status before = status();
    SetStatus(state);
    if (isNewSale && status() == before)
        OnStatusChanged.Raise();
}

TimeSpan FlashSaleManager::timeRemaining() const
{
    const Sale* sale = currentSale();
    return sale && isStateActive() ? sale->timeLeft() : TimeSpan::ZERO;
}

// The automatic overlay

bool FlashSaleManager::IsGoingToShowPopup() const
{
    const Sale* sale = currentSale();
    // Needs a level completed in this run, so the overlay does not greet the player at launch.
    if (!sale || !isStateActive() || sale->overlayPath.empty() || !m_hasPlayedLevel)
        return false;
    if (!m_lastLevelPopupShown)
        return true;
    // At least one level: the chain asks every frame, and would open it again the moment that it closed.
    return HaveLevelsPassed(SavedLevel(), *m_lastLevelPopupShown, std::max(sale->autoOpenPopupEveryLevel, 1))
        || GeneralStoreSaleManager::instance().IsGoingToShowSalePopup();
}

bool FlashSaleManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    // The distance to the next automatic overlay is counted from this level.
    m_lastLevelPopupShown = SavedLevel();
    return true;
}

// Purchases

PurchaseContext FlashSaleManager::AsEngineAnalytics() const
{
    const Sale* sale = currentSale();
    return SaleContext(
        timeRemaining(), sale ? sale->id : "", SALE_NAME, false, sale ? sale->parsedRewards : std::vector<Reward>());
}

/// Goes by the purchase's context, not by who started it: a payment may clear in a later run.
void FlashSaleManager::OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context)
{
    // A context without a flash sale's id belongs to some other purchase and is passed over.
    const std::optional<std::string> saleId = SaleIdOf(context, SALE_NAME);
    if (!success || !saleId)
        return;
    m_lastBoughtSaleProductId = product.id;
    // A payment may clear after another sale has begun; it then does not use up the purchases of
    // the new one.
    if (*saleId == Saved().currentSaleId) {
        Saved().OnCurrentSaleBought();
        Profile::Save();
    }
    // Before Init the schedule is not loaded yet, so the purchase is only recorded.
    if (m_initialized)
        RefreshStatus();
}

} // namespace rummage
