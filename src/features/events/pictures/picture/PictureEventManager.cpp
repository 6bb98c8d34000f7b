/*
 * Runs the picture event's life from reading its details to closing it, and decides what the home
 * screen may show of it. Init reads the details and hands the schedule to the base class, which
 * calls back through the overrides here to load a picture, start an event and end it. Progress
 * lives in the profile's entry, while prices, weights and the loaded picture live in m_properties.
 * The IsGoingTo methods test whether a step is due, and the matching Handle methods test again and
 * then record it.
 */
#include "features/events/pictures/picture/PictureEventManager.h"

#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/pictures/ProfilePictureEvent.h"
#include "segmentation/RemoteConfigManager.h"

namespace rummage {

using Status = RevealEventStatus;

// This is the live record, not a copy: changes through it are seen at once by other readers, but
// Profile::Save has to be called to store them.
ProfilePictureEvent& PictureEventManager::entry()
{
    return Profile::instance().pictureEvent();
}

// The details are read into a fresh object that is kept only on success. After a failure
// m_properties stays null and neither the schedule nor the two listeners are set up. It must be in
// place before StartUp, because LoadScene writes into it.
void PictureEventManager::Init()
{
    auto properties = std::make_unique<PictureEventProperties>();
    if (!ReadDetails(DETAILS_PATH, [&](const Json& details) { properties->DeserializeDetails(details); }))
        return;
    m_properties = std::move(properties);
    Config::OnEntryChanged.Subscribe(this, [this](const std::string& key) {
        if (key != "pictureEvent.difficultyStepsConfig")
            return;
        m_properties->LoadDifficultyStepsFromConfig(Config::instance().GetValue(key, ""));
        // New steps change the difficulty at once for a running event that uses segmentation;
        // otherwise they are just stored.
        if (entry().isEventRunning && entry().isUsingSegmentation)
            CalculateDifficulty();
    });
    StartUp(m_properties->eventsTimeSchedule);
    RemoteConfigManager::AddConsumer(
        "pictureEvent", {this, [this](const RemoteParameters& parameters) {
                             if (const auto text = parameters.Text("config_pictureEvent_itemsDistributionPerLevel"))
                                 LoadRemote(*text);
                         }});
}

bool PictureEventManager::useSimpleAnimations() const
{
    return Config::instance().GetValue("pictureEvent.useSimpleAnimations", false);
}

RevealEventSave PictureEventManager::saved() const
{
    ProfilePictureEvent& event = entry();
    return {event.isEventRunning, event.startTime, event.endTime, event.currentEventId};
}

void PictureEventManager::LoadScene(const Json& scene, int /*visualEventId*/)
{
    m_properties->LoadEventData(scene);
}

bool PictureEventManager::isSceneLive() const
{
    return isCurrentEventLoad() && !m_properties->currentEventPrefabPath.empty();
}

// The picture must be loaded by now: its name is copied, and its avatar frame decides whether the
// claimed list gets 21 zeroes or 20. The id is the window's end date, so windows that end on the
// same day share one.
void PictureEventManager::OnEventStarted(const RevealEventWindow& window)
{
    ProfilePictureEvent& event = entry();
    event.picID = window.endTime.ToString("ddMMyyyy");
    event.eventName = m_properties->currentEventName;
    event.showedStartPopup = false;
    event.useSimpleAnimations = false;
    event.minutesToDoneTier2 = 0;
    event.progressTierCurrencyCollected = 0;
    event.lastProgressTierCurrencyCollected = 0;
    event.totalItemsCollected = 0;
    event.isUsingSegmentation = true;
    event.currentDifficultyLevel = PictureEventProperties::DEFAULT_DIFFICULTY;
    event.rewardsClaimedList.assign(MAX_PROGRESS_GOALS_CURERRENT(), 0);
    Profile::Save();
    ReportActionEvent("started", -1, -1);
}

// The unclaimed rewards are gathered and the end is reported before ResetEvent, since both steps
// need the progress that it clears.
void PictureEventManager::OnEventEnded()
{
    FillRemainingProgressRewards();
    ReportActionEvent("ended", -1, -1);
    entry().ResetEvent();
}

// The home screen's chain

bool PictureEventManager::IsGoingToShowStartPopup() const
{
    return isUnlocked() && status() == Status::ACTIVE && isCurrentEventLoad() && !entry().showedStartPopup;
}

// Succeeds once for an event, as the flag it sets makes the test fail until OnEventStarted clears
// it.
bool PictureEventManager::HandleStartPopup()
{
    if (!IsGoingToShowStartPopup())
        return false;
    entry().showedStartPopup = true;
    entry().userExactStartTime = Clock::utcNow();
    Profile::Save();
    return true;
}

bool PictureEventManager::IsGoingToMoveToScreen() const
{
    if (didMoveToScreen() || !isUnlocked() || status() != Status::ACTIVE || !isCurrentEventLoad())
        return false;
    return IsAnyStepReadyToBuy() != -1 || IsAnyProgressRewardReadyToAchieve() || IsInTutorailMainStep();
}

bool PictureEventManager::HandleMoveToScreen()
{
    if (!IsGoingToMoveToScreen())
        return false;
    MarkMovedToScreen();
    return true;
}

// Both ends count as inside, and the first match in schedule order wins. With the cut-off of 6
// hours, a window that ends at 18:00 is found up to 12:00.
const RevealEventWindow* PictureEventManager::FindWindow(bool withCutOff) const
{
    const DateTime now = Clock::utcNow();
    const TimeSpan cutOff = withCutOff ? entryCutOff() : TimeSpan::ZERO;
    for (const RevealEventWindow& window : eventsTimeSchedule()) {
        if (window.startTime <= now && now <= window.endTime - cutOff)
            return &window;
    }
    return nullptr;
}

bool PictureEventManager::isDeepLinkToScreen() const
{
    return isUnlocked() && status() == Status::ACTIVE && isCurrentEventLoad() && entry().showedStartPopup;
}

// The load stands last in the condition, so just a window that holds now is read, and one whose
// picture fails to load is passed over for the next. No cut-off applies, so the information can
// still be shown in a window's last hours.
const RevealEventWindow* PictureEventManager::LoadDeepLinkWindow()
{
    if (isUnlocked() || !Clock::isReady())
        return nullptr;
    const DateTime now = Clock::utcNow();
    for (const RevealEventWindow& window : eventsTimeSchedule()) {
        if (window.startTime <= now && now <= window.endTime && InitCurrentEventData(window.visualEventId))
            return &window;
    }
    return nullptr;
}

bool PictureEventManager::IsGoingToShowDeepLinkPopup()
{
    return isDeepLinkToScreen() || LoadDeepLinkWindow();
}

bool PictureEventManager::HandleDeepLinkPopup()
{
    if (isDeepLinkToScreen())
        return true;
    const RevealEventWindow* window = LoadDeepLinkWindow();
    if (!window)
        return false;
    // The entry counts pictures from 0 and the schedule from 1, so picture 4 is stored as 3.
    entry().currentEventId = window->visualEventId - 1;
    Profile::Save();
    return true;
}

bool PictureEventManager::shouldShowButtonLocked() const
{
    return status() == Status::LOCKED && Clock::isReady() && FindWindow(true) != nullptr;
}

// Reads the picture's file directly and leaves m_properties as it is, so asking for the teaser's
// dress does not replace the loaded picture. The file is read again on each call that finds a
// window.
std::optional<std::string> PictureEventManager::validEventButtonPath() const
{
    if (!Clock::isReady() || status() != Status::LOCKED)
        return std::nullopt;
    const RevealEventWindow* window = FindWindow(true);
    if (!window)
        return std::nullopt;
    const Json scene = JSONUtils::LoadResource(scenePath(window->visualEventId));
    if (!scene.isObject())
        return std::nullopt;
    return scene["buttonPrefab"].asString();
}

} // namespace rummage
