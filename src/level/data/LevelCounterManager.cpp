/*
 * Loads the dated counters once and then keeps m_current on the one in season, raising events as
 * it changes. Update decides when to look again and Refresh does the looking. m_current points
 * into m_levelCounters, so that list must not change once a counter has been chosen.
 */
#include "level/data/LevelCounterManager.h"

#include "backend/OnlineTimeManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"

#include <algorithm>
#include <utility>

namespace rummage {

bool LevelCounterManager::LevelCounter::Check() const
{
    const DateTime now = Clock::utcNow();
    return startDate <= now && now <= endDate;
}

void LevelCounterManager::Init()
{
    if (!JSONUtils::TryLoad(PATH, [this] { Load(); }))
        return;
    Refresh();
    OnlineTimeManager::OnSynchronized.Subscribe(this, &LevelCounterManager::Refresh);
    m_initialized = true;
}

void LevelCounterManager::Load()
{
    const Json file = JSONUtils::LoadResource(PATH);
    if (!file.isObject())
        throw JsonError("there is no list of counters");
    for (const Json& record : file["levelCounters"].items()) {
        const LevelCounter counter{record["id"].asString(), JSONUtils::DecodeDate(record["startDate"]),
            JSONUtils::DecodeDate(record["endDate"]), record["levelCounter"].asString()};
        // A repeated id replaces the earlier record in its old place, so the order that settles
        // overlaps stays as it was.
        const auto earlier = std::ranges::find(m_levelCounters, counter.id, &LevelCounter::id);
        if (earlier != m_levelCounters.end())
            *earlier = counter;
        else
            m_levelCounters.push_back(counter);
    }
}

void LevelCounterManager::Update()
{
    // A device clock that was set back must not put off the next refresh.
    const double seconds = (DateTime::Now() - m_lastUpdate).totalSeconds();
    // A current counter is checked every second so that its end shows promptly; without one, a
    // start may be noticed about a minute late.
    if (m_initialized && (seconds < 0 || seconds >= (hasCurrent() ? UPDATE_INTERVAL_SHORT : UPDATE_INTERVAL_LONG)))
        Refresh();
}

void LevelCounterManager::Refresh()
{
    UpdateCurrentEvent();
    m_lastUpdate = DateTime::Now();
}

void LevelCounterManager::UpdateCurrentEvent()
{
    // While the server's time is unknown nothing starts or ends. A running counter also keeps its
    // place until its own end, even if an earlier record comes into season meanwhile.
    if (!Clock::isReady() || (m_current && m_current->Check()))
        return;
    // Listeners redraw from `current`, so it is gone before they hear of the end.
    if (const LevelCounter* ended = std::exchange(m_current, nullptr))
        OnEnded.Raise(*ended);

    const auto found = std::ranges::find_if(m_levelCounters, &LevelCounter::Check);
    if (found != m_levelCounters.end()) {
        // Set before the event, so that listeners already find the new counter in `current`.
        m_current = &*found;
        OnStarted.Raise(*found);
    }
}

} // namespace rummage
