/*
 * Starts and ends events in the save and derives the feature's status from it. Init reads the
 * schedules, settles a run left complete and checks the event before status tracking begins; after
 * that, updates repeat the check at intervals. The saved entry is the shared state: the event's
 * window in it is in UTC, while the time of the last run is on the device's clock. The two must
 * not be compared without conversion.
 */
#include "features/album/shuffle/CardsShuffleManager.h"

#include "app/TimeUtils.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "segmentation/RemoteConfigManager.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = CardsShuffleStatus;

constexpr std::string_view OWN_SCREENS = "cardsShuffle";

} // namespace

CardsShuffleManager::CardsShuffleManager() : TimedFeatureManager("cardsShuffle") { }

ProfileCardsShuffle& CardsShuffleManager::entry()
{
    return Profile::instance().cardsShuffle();
}

void CardsShuffleManager::Init()
{
    // Emptied first so that a repeated Init does not list the schedules twice.
    m_eventsTimeSchedule.clear();
    const bool loaded = JSONUtils::TryLoad(DETAILS_PATH, [this] {
        LoadDetails();
        m_isCurrentEventLoad = false;
        if (entry().isEventRunning) {
            m_isCurrentEventLoad = true;
            OnEventLoaded.Raise();
        }
        // Must precede CheckEvent, which may end an expired event and reset the entry, and with it
        // the prizes of a completed run.
        CloseCompletedRun();
        CheckEvent();
    });
    // After a failed load `m_initialized` stays false, so Update does nothing and no signal is
    // subscribed.
    if (!loaded)
        return;
    StartStatus();
    // The flag starts out true, so the start popup is not due until a level has been started since
    // launch.
    Level::OnStarted.Subscribe(this, [this](Level&) { m_didMoveToScreen = false; });
    ListenForChanges();
    m_initialized = true;
    OnLoaded.Raise();
    RemoteConfigManager::AddConsumer("cardsShuffle", {this, [this](const RemoteParameters& parameters) {
                                                          if (const auto text = parameters.Text("cardsShuffle"))
                                                              LoadRemote(*text);
                                                      }});
}

void CardsShuffleManager::LoadDetails()
{
    // File order matters: where two schedules cover the same moment, TryStartNewEvent takes the
    // earlier one in the list.
    const Json details = JSONUtils::LoadResource(DETAILS_PATH);
    for (const Json& schedule : details["eventsTime"].items())
        m_eventsTimeSchedule.push_back(CardsShuffleSchedule::FromDetails(schedule));
}

// Status

void CardsShuffleManager::Update()
{
    if (!m_initialized)
        return;
    // Time spent offline does not count towards the next event check.
    if (status() != Status::OFFLINE)
        m_eventCheck.Count(Time::deltaTime());
    if (status() == Status::LOCKED && m_eventCheck.hasIntervalPassed()) {
        // A locked feature still starts and ends events, and notices by itself that it has been unlocked.
        CheckEvent();
        RefreshStatus();
        return;
    }
    TimedFeatureManager::Update();
}

void CardsShuffleManager::RefreshOnline(bool force)
{
    // The check may replace the saved event, so it runs before the entry's times are read.
    if (m_eventCheck.TakeRefreshDue(force))
        CheckEvent();
    const ProfileCardsShuffle& saved = entry();
    const DateTime utcNow = Clock::utcNow();
    if (saved.startTime <= utcNow && utcNow <= saved.endTime) {
        const DateTime now = Clock::now();
        // For example, with a device three hours ahead of UTC, a target of 21:00 is 18:00 UTC. If
        // the event ends at 17:00 UTC it cannot open again, so the status becomes OVER and not
        // COOLDOWN. A new event has `lastTimePlayed` at MIN, which puts the target far in the past
        // and makes it ACTIVE at once.
        const DateTime target = GetCooldownResetTarget();
        if (now - saved.lastTimePlayed > TimeSpan::FromHours(MAX_COOLDOWN_DURATION) || now >= target)
            return SetStatus(Status::ACTIVE);
        // The target is on the device's clock and the end in UTC: compare both in UTC.
        if (target - (now - utcNow) < saved.endTime)
            return SetStatus(Status::COOLDOWN);
    }
    // On one of the event's own screens the old status is kept, so an event that runs out during a
    // run does not turn OVER until the player leaves.
    if (!isOnOwnScreen())
        SetStatus(Status::OVER);
}

void CardsShuffleManager::OnProfileRestored(bool success)
{
    if (!success)
        return;
    // The restored save may hold different progress, so the unlock is tried before the status is
    // derived from it.
    TryToUnlock();
    RefreshStatus(true);
}

bool CardsShuffleManager::isOnOwnScreen() const
{
    // Looks for the common part of the name, because the full screen name also contains the
    // event's id. Without a screen manager the answer is false.
    const ScreenManager* screens = ScreenManager::existing();
    return screens && screens->currentScreenName().find(OWN_SCREENS) != std::string::npos;
}

TimeSpan CardsShuffleManager::timeRemaining() const
{
    if (status() != Status::ACTIVE && status() != Status::COOLDOWN)
        return {};
    return TimeUtils::ClampTimeSpan(entry().endTime - Clock::utcNow());
}

TimeSpan CardsShuffleManager::timeRemainingForNextAvailability() const
{
    if (status() != Status::COOLDOWN)
        return {};
    return TimeUtils::ClampTimeSpan(GetCooldownResetTarget() - Clock::now());
}

bool CardsShuffleManager::shouldShowButtonLocked() const
{
    if (status() != Status::LOCKED || !Clock::isReady())
        return false;
    const DateTime utcNow = Clock::utcNow();
    return std::ranges::any_of(
        m_eventsTimeSchedule, [&](const CardsShuffleSchedule& schedule) { return schedule.Covers(utcNow); });
}

DateTime CardsShuffleManager::GetCooldownResetTarget() const
{
    // A run ended at 8:30 waits until 9:00, one at 10:00 until 21:00, and one at 22:15 until 9:00
    // the next day, which is 33 hours after the midnight that began its date.
    const DateTime last = entry().lastTimePlayed;
    if (last.hour() < RESET_COOLDOWN_HOUR_MORNING)
        return last.date().AddHours(RESET_COOLDOWN_HOUR_MORNING);
    if (last.hour() < RESET_COOLDOWN_HOUR_EVENING)
        return last.date().AddHours(RESET_COOLDOWN_HOUR_EVENING);
    return last.date().AddHours(24 + RESET_COOLDOWN_HOUR_MORNING);
}

std::string CardsShuffleManager::GetCurrentScreenName() const
{
    return fmt::format("cardsShuffle{}Screen", entry().eventIdNonAnalyticsVal());
}

// Events

void CardsShuffleManager::CheckEvent()
{
    // Restarting here, whoever calls, counts the next interval from the latest check.
    m_eventCheck.Restart();
    EventCheck::LookAtSavedRun(
        entry().isEventRunning, entry().endTime, !isOnOwnScreen(), [this] { EndCurrentEvent(); },
        [this] { TryStartNewEvent(); });
}

void CardsShuffleManager::TryStartNewEvent()
{
    if (!Clock::isReady())
        return;
    const DateTime utcNow = Clock::utcNow();
    const auto schedule = std::ranges::find_if(
        m_eventsTimeSchedule, [&](const CardsShuffleSchedule& candidate) { return candidate.Covers(utcNow); });
    if (schedule == m_eventsTimeSchedule.end())
        return;

    ProfileCardsShuffle& saved = entry();
    saved.endTime = schedule->endTime;
    // MIN means no run has been played yet, so the new event opens without a cooldown.
    saved.lastTimePlayed = DateTime::MIN;
    // The start is the moment of discovery and not the schedule's own start, while the end is
    // taken from the schedule.
    saved.startTime = utcNow;
    saved.eventId = schedule->eventId;
    saved.eventButtonPath = schedule->homeButtonPath;
    saved.eventIllustrationPath = schedule->startPopupIllustrationPath;
    saved.grandPrizeIllustrationPath = schedule->grandPrizeIllustrationPath;
    saved.currentStep = 1;
    saved.isEventRunning = true;
    saved.didBoughtContinue = saved.didGotPoison = saved.showedStartPopup = false;
    saved.isHolidayType = schedule->isHolidayType;
    saved.rewardsCollected.clear();
    // Cleared for each new event, so that weights from an earlier remote event cannot carry over
    // to a built-in one.
    saved.cachedPoisonWeightsGeneric.clear();
    if (schedule->isFromRemote && !m_cachedRemoteData.empty())
        saved.cachedPoisonWeightsGeneric = CardsShuffleSchedule::RemotePoisonWeights(m_cachedRemoteData);
    Profile::Save();
    // Set before the signal, because the button's handler tests this flag before it loads the
    // visual.
    m_isCurrentEventLoad = true;
    OnEventLoaded.Raise();
}

void CardsShuffleManager::EndCurrentEvent()
{
    // `m_isCurrentEventLoad` stays set: it tells that an event has been found since launch, not
    // that one is running now.
    entry().Reset();
    Profile::Save();
}

void CardsShuffleManager::LoadRemote(const std::string& data)
{
    if (!m_cachedRemoteData.empty())
        return;
    // The whole text is kept, because TryStartNewEvent reads the poison weights from it when the
    // remote schedule starts.
    m_cachedRemoteData = data;
    if (std::optional<CardsShuffleSchedule> schedule = CardsShuffleSchedule::FromRemote(data))
        m_eventsTimeSchedule.push_back(std::move(*schedule));
    else
        Log::Warning("[CardsShuffleManager] The remote schedule does not parse");
}

// Start popup

bool CardsShuffleManager::IsGoingToShowPopup() const
{
    return isUnlocked() && status() == Status::ACTIVE && m_isCurrentEventLoad && !m_didMoveToScreen
        && !entry().showedStartPopup;
}

bool CardsShuffleManager::HandleStartPopup()
{
    if (!IsGoingToShowPopup())
        return false;
    // Two marks with different lives: this one lasts until the next level start, the saved one
    // until the run is closed.
    m_didMoveToScreen = true;
    entry().showedStartPopup = true;
    Profile::Save();
    return true;
}

} // namespace rummage
