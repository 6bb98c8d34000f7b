/*
 * Runs one saved event at a time against a schedule of windows. StartUp loads the saved scene,
 * then CheckEvent ends an expired run or tries to start a new one through EventCheck. Each refresh
 * derives the status anew from the saved dates and the loaded scene, so the status itself is not
 * what decides whether an event runs. The state is shared through saved(), whose members are
 * references into the save entry.
 */
#include "features/events/pictures/RevealEventManager.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "engine/core/Assets.h"
#include "engine/scene/Time.h"
#include "level/Level.h"
#include "profile/Profile.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {

using Status = RevealEventStatus;

std::string RevealEventManager::NumberedPath(std::string_view pattern, int number)
{
    return fmt::format(fmt::runtime(pattern), number);
}

std::vector<RevealEventWindow> RevealEventManager::ReadSchedule(const Json& eventsTime)
{
    std::vector<RevealEventWindow> windows;
    for (const Json& window : eventsTime.items()) {
        windows.push_back({JSONUtils::DecodeDate(window["startTime"], DateTime::MIN),
            JSONUtils::DecodeDate(window["endTime"], DateTime::MIN), window["eventId"].asInt()});
    }
    return windows;
}

bool RevealEventManager::ReadDetails(std::string_view path, const std::function<void(const Json&)>& read)
{
    return JSONUtils::TryLoad(path, [&] {
        const Json details = JSONUtils::LoadResource(path);
        // A missing file throws too, so that it takes the same failing path as a malformed one.
        if (details.isNull())
            throw JsonError("missing file");
        read(details);
    });
}

void RevealEventManager::StartUp(std::vector<RevealEventWindow> schedule)
{
    m_schedule = std::move(schedule);
    // The result is not needed: if the scene cannot be read, m_isCurrentEventLoad stays false, and
    // with the default isSceneLive the status becomes OVER.
    if (saved().isEventRunning)
        InitCurrentEventData(-1);
    CheckEvent();
    StartStatus();
    ListenForChanges();
    Level::OnStarted.Subscribe(this, [this](Level&) { m_didMoveToScreen = false; });
    Level::OnVictory.Subscribe(this, [this](Level& level) { OnLevelVictory(level); });
    // Set last, because Update counts time towards the next check only once this is true.
    m_initialized = true;
}

int RevealEventManager::currentEventId() const
{
    return saved().currentEventId + 1;
}

std::string RevealEventManager::currentEventIdString() const
{
    return fmt::format("{:02}", currentEventId());
}

TimeSpan RevealEventManager::timeRemaining() const
{
    if (status() != Status::ACTIVE && status() != Status::DONE)
        return TimeSpan::ZERO;
    return std::max(saved().endTime - Clock::utcNow(), TimeSpan::ZERO);
}

std::string RevealEventManager::timeRemainingText() const
{
    return TimeUtils::FormatTimeSpanMedium(timeRemaining());
}

void RevealEventManager::Update()
{
    if (m_initialized && status() != Status::OFFLINE)
        m_eventCheck.Count(Time::deltaTime());
    TimedFeatureManager::Update();
}

void RevealEventManager::RefreshOnline(bool force)
{
    if (m_eventCheck.TakeRefreshDue(force))
        CheckEvent();
    const RevealEventSave event = saved();
    const DateTime now = Clock::utcNow();
    // Both ends count as running. The dates alone are not enough: without a live scene the status
    // is OVER even inside them.
    if (isSceneLive() && event.startTime <= now && now <= event.endTime)
        SetStatus(isEverythingBought() ? Status::DONE : Status::ACTIVE);
    else
        SetStatus(Status::OVER);
}

void RevealEventManager::CheckEvent()
{
    const RevealEventSave event = saved();
    EventCheck::LookAtSavedRun(
        event.isEventRunning, event.endTime, true, [this] { EndCurrentEvent(); }, [this] { TryStartNewEvent(); });
    m_eventCheck.Restart();
}

void RevealEventManager::TryStartNewEvent()
{
    // Windows can only be compared with the server's time, so nothing starts without it.
    if (!Clock::isReady())
        return;
    const DateTime now = Clock::utcNow();
    for (const RevealEventWindow& window : m_schedule) {
        // With a cut-off of 24 hours, a window that ends on the 10th at noon can be entered up to
        // the 9th at noon. The scene is tried last, so files are read only for windows open now,
        // and one that fails to load passes the turn to the next window.
        if (now < window.startTime || now > window.endTime - entryCutOff()
            || !InitCurrentEventData(window.visualEventId))
            continue;
        // The struct is const but its members are references, so these assignments write the save
        // entry.
        const RevealEventSave event = saved();
        event.endTime = window.endTime;
        // The player's entry time, not the window's start.
        event.startTime = now;
        // Window 3 is saved as 2, and currentEventId() adds the one back.
        event.currentEventId = window.visualEventId - 1;
        event.isEventRunning = true;
        OnEventStarted(window);
        return;
    }
}

void RevealEventManager::EndCurrentEvent()
{
    OnEventEnded();
    Profile::Save();
}

void RevealEventManager::ForceEndCurrentEvent()
{
    if (saved().isEventRunning)
        EndCurrentEvent();
}

bool RevealEventManager::InitCurrentEventData(int visualEventId)
{
    if (visualEventId == -1)
        visualEventId = currentEventId();
    // Cleared first, so that either failing return below leaves no scene marked as loaded.
    m_isCurrentEventLoad = false;
    // A number without its scene, as a window or a save may name, is no event to show.
    const std::string path = scenePath(visualEventId);
    if (!Assets::Exists(path))
        return false;
    if (!JSONUtils::TryLoad(path, [&] { LoadScene(JSONUtils::LoadResource(path), visualEventId); }))
        return false;
    m_isCurrentEventLoad = true;
    OnEventLoaded.Raise();
    return true;
}

void RevealEventManager::OnProfileRestored(bool success)
{
    // The scene is reloaded before the forced refresh, because the refresh asks whether it is
    // live.
    if (!success)
        return;
    // The restored event may show another scene than the one that was read at the start.
    if (saved().isEventRunning)
        InitCurrentEventData(-1);
    TryToUnlock();
    RefreshStatus(true);
}

} // namespace rummage
