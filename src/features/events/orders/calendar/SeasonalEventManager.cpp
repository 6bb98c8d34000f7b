/*
 * Loads the seasons from a resource, keeps a pointer to the current one and tells listeners when
 * it starts or ends. Update() paces the checks by the device's running time, while the dates
 * themselves are compared with the server's clock. The sale's state is worked out on demand from
 * the current season, the store and the profile, which holds the ids already bought and the last
 * prompt. Init() must succeed before Update() does anything.
 */
#include "features/events/orders/calendar/SeasonalEventManager.h"

#include "backend/cloud/SaveProgressManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "engine/scene/Time.h"
#include "profile/Profile.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "store/StoreManager.h"

#include <algorithm>

namespace rummage {
namespace {

/// Ids of the events in the file, in order; none when it cannot serve.
std::optional<std::vector<SeasonalEventProperties>> ReadEvents()
{
    const Json file = JSONUtils::LoadResource(SeasonalEventManager::PATH);
    if (!file["events"].isArray())
        return std::nullopt;
    std::vector<SeasonalEventProperties> events;
    for (const Json& json : file["events"].items()) {
        SeasonalEventProperties event = SeasonalEventProperties::FromJson(json);
        // Purchases are recorded by id, so two events with the same id would share one record; a
        // repeat therefore rejects the whole file.
        if (std::ranges::find(events, event.id, &SeasonalEventProperties::id) != events.end())
            return std::nullopt;
        events.push_back(std::move(event));
    }
    return events;
}

} // namespace

void SeasonalEventManager::Init()
{
    std::optional<std::vector<SeasonalEventProperties>> events;
    // Returning here skips the subscriptions and leaves m_initialized false, so no event is ever
    // chosen in Update().
    if (!JSONUtils::TryLoad(PATH, [&] { events = ReadEvents(); }) || !events)
        return;
    m_events = std::move(*events);
    // m_current points into m_events, so it must be reset whenever the list is replaced, and the
    // list must not grow or shrink while an event is current.
    m_current = nullptr;
    Refresh();
    SaveProgressManager::OnSyncFinished.Subscribe(
        this, [this](bool success, const SaveProgressManager::SyncResult& result) {
            if (success && result.isDataRestored)
                Refresh();
        });
    StoreManager::OnPurchaseComplete.Subscribe(this, &SeasonalEventManager::OnPurchaseComplete);
    m_initialized = true;
}

ProfileSeasonalEvents& SeasonalEventManager::entry()
{
    return Profile::instance().seasonalEvents();
}

void SeasonalEventManager::Refresh()
{
    UpdateCurrentEvent();
    m_lastUpdate = Time::realTimeSinceStartup();
    m_lastExactTimeChecked = false;
}

// Times

TimeSpan SeasonalEventManager::timeRemaining() const
{
    const DateTime now = Clock::utcNow();
    return m_current && now <= m_current->endDate ? m_current->endDate - now : TimeSpan();
}

TimeSpan SeasonalEventManager::timeRemainingForSale() const
{
    const DateTime now = Clock::utcNow();
    if (!m_current)
        return {};
    // A start on 1 December 11:00 gives a sale end of 4 December 11:00, even if the event ends
    // sooner; isSaleValid() checks both times.
    const DateTime saleEnd = m_current->startDate + SALE_DURATION;
    return now <= saleEnd ? saleEnd - now : TimeSpan();
}

// The sale

bool SeasonalEventManager::IsEventActive() const
{
    return m_current && isEnabled() && Clock::isReady();
}

bool SeasonalEventManager::isSaleValid() const
{
    if (!m_current || !isEnabled() || m_current->saleProductID.empty() || m_current->salePopupID.empty())
        return false;
    if (timeRemaining() <= TimeSpan() || timeRemainingForSale() <= TimeSpan())
        return false;
    // The sale is sold once per event: an id among the recorded purchases rules it out even if the
    // store would still sell the product.
    return std::ranges::find(entry().purchases, m_current->id) == entry().purchases.end()
        && StoreManager::CanPurchase(m_current->saleProductID);
}

bool SeasonalEventManager::IsSaleActive() const
{
    return isSaleValid() && hasReachedUnlockLevel();
}

bool SeasonalEventManager::IsGoingToShowPopup() const
{
    return IsSaleActive() && IsAnotherDay(entry().lastSalePrompt, Clock::utcNow());
}

bool SeasonalEventManager::HandleSalePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    // Saved before the caller opens the popup, so a restart does not prompt again on the same day.
    entry().lastSalePrompt = Clock::utcNow();
    Profile::Save();
    return true;
}

/// By the purchase's context, which outlives a kill: a payment may clear in a later run.
void SeasonalEventManager::OnPurchaseComplete(bool success, const StoreProduct&, const PurchaseContext& context)
{
    const Json& analytics = context["analytics"];
    if (!success || analytics["saleName"].asString() != SALE_NAME)
        return;
    // The id comes from the purchase and not from m_current, since another event, or none, may be
    // current when the payment completes. An id already recorded is not added twice.
    const std::string id = analytics["saleSeasonalName"].asString();
    if (id.empty() || std::ranges::find(entry().purchases, id) != entry().purchases.end())
        return;
    entry().purchases.push_back(id);
    Profile::Save();
}

// Choosing the current event

void SeasonalEventManager::Update()
{
    if (!m_initialized)
        return;
    // IsExactStartTime() stands first so that it runs on each update and can reset its flag even
    // when the interval has not passed. The interval is 1 second with a current event and 60
    // without.
    const bool due = IsExactStartTime()
        || Time::realTimeSinceStartup() - m_lastUpdate >= (m_current ? UPDATE_INTERVAL_SHORT : UPDATE_INTERVAL_LONG);
    if (!due)
        return;
    m_lastUpdate = Time::realTimeSinceStartup();
    UpdateCurrentEvent();
}

/// 11:00:01, the second after every event's start, once: a new event is current within about a second.
bool SeasonalEventManager::IsExactStartTime()
{
    if (m_current)
        return false;
    const TimeSpan time = Clock::utcNow().timeOfDay();
    const int hour = time.hours(), minute = time.minutes(), second = time.seconds();
    // An update during 11:00:00 arms the check, the first one during 11:00:01 returns true, and
    // later ones in that second return false. If no update falls in that second, the regular
    // interval finds the event.
    if (hour == SeasonalEventProperties::START_HOUR && minute == 0 && second == 0)
        m_lastExactTimeChecked = false;
    if (hour != SeasonalEventProperties::START_HOUR || minute != 0 || second != 1 || m_lastExactTimeChecked)
        return false;
    m_lastExactTimeChecked = true;
    return true;
}

void SeasonalEventManager::UpdateCurrentEvent()
{
    if (!isEnabled() || !Clock::isReady())
        return;
    const DateTime now = Clock::utcNow();
    // The start is tested as well as the end, because the clock's reading can also come to lie
    // before it.
    if (m_current && (m_current->endDate < now || m_current->startDate > now)) {
        // The pointer is cleared before OnEnded is raised, so listeners that ask the manager
        // already find no event. The reference stays valid because the event itself remains in
        // m_events.
        const SeasonalEventProperties& ended = *std::exchange(m_current, nullptr);
        // Clearing the last prompt lets the next event show its sale popup even on the day this
        // one was prompted.
        entry().lastSalePrompt = DateTime::MIN;
        Profile::Save();
        OnEnded.Raise(ended);
    }
    if (m_current)
        return;
    // An event with a date that could not be read has none: it is never chosen, whatever its other date says.
    const auto found = std::ranges::find_if(m_events, [&](const SeasonalEventProperties& event) {
        // The first match in file order wins if dates overlap. The end is exclusive here, so an
        // event is not chosen at the very moment it ends.
        return event.startDate != DateTime::MIN && event.startDate <= now && now < event.endDate;
    });
    if (found == m_events.end())
        return;
    m_current = &*found;
    // Raised after m_current is set, so that listeners such as the home refresh read the new
    // event.
    OnStarted.Raise(*m_current);
}

} // namespace rummage
