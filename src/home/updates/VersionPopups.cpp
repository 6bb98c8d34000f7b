/*
 * Shows the two popups about a game version with a fanfare, and grants the reward for a finished
 * update. The reward is claimed as the celebration appears; its button merely closes it and starts
 * the feedback on the main screen.
 */
#include "home/updates/VersionPopups.h"

#include "analytics/AnalyticsManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "backend/VersionUpdateManager.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "home/MainScreen.h"
#include "profile/SaveAsOne.h"

namespace rummage {
namespace {

constexpr std::string_view REWARD_TABLE = "newVersionUpdate";

// Pauses the music for the sound. Each popup that calls this in OnShow must resume the music in
// OnHide, or the game would stay without it.
void PlayFanfare()
{
    MusicManager::Pause();
    SoundEffectManager::Play("newGameVersionOverlayIn");
}

} // namespace

void SuggestedUpdatePopup::OnShow(const Params& params)
{
    GenericPopup::OnShow(params);
    PlayFanfare();
}

void SuggestedUpdatePopup::OnHide()
{
    MusicManager::Resume();
}

void NewGameVersionPopup::OnShow(const Params&)
{
    PlayFanfare();
    // One draw, so that what is granted is what the popup shows, however a remote table weighs its choices.
    const std::vector<Reward> rewards = RewardManager::instance().GetRewards(REWARD_TABLE);
    const auto element = Bind<RewardElement>("RewardElement");
    // An empty draw hides the element, and the check below keeps front() from being called on an
    // empty list.
    element->setActive(!rewards.empty());
    if (!rewards.empty())
        element->Init(rewards.front());

    // Shown without a finished update, the popup still plays and displays its reward but grants
    // and reports nothing.
    if (!VersionUpdateManager::CompletedUpdate())
        return;
    // The mark and the reward are saved as one, so that a kill between them can neither lose the
    // reward nor let it be claimed twice.
    SaveAsOne([&] {
        VersionUpdateManager::UpdateCompleted();
        RewardManager::instance().Claim(rewards, "VersionUpdateCelebration");
    });
    FeedbackManager::instance().AddToFeedbackList(rewards);
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "popup"}, {"uiLocation", name()}, {"uiName", "versionCelebration"}}));
}

void NewGameVersionPopup::OnHide()
{
    MusicManager::Resume();
}

void NewGameVersionPopup::OnButtonClicked(const std::string& button)
{
    if (button != "ClaimButton")
        return;
    Close(false);
    if (MainScreen* screen = MainScreen::existing())
        screen->TryToForceFeedbackSequence();
}

} // namespace rummage
