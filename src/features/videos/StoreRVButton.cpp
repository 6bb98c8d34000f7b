/*
 * Runs the home button for the free gift, taking its state from StoreRVManager. Update keeps its
 * availability and priority current, and OnClicked explains why no video can be had, moves to the
 * store or plays the video. BusyOverlay covers the screen for a video started here until
 * OnVideoAnswered hides it and, if the video was completed, presents the rewards.
 */
#include "features/videos/StoreRVButton.h"

#include "ads/StoreRVManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/TimeUtils.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "segmentation/SegmentationManager.h"

namespace rummage {
namespace {

void OnVideoAnswered(bool completed)
{
    // Hidden before the result is checked, or a video that was not completed would leave the home
    // screen covered.
    BusyOverlay::instance().Hide();
    if (!completed)
        return;
    StoreRVManager& offer = StoreRVManager::instance();
    HomePanel& home = HomePanel::instance();
    home.PlayRewardOverlay(RewardOverlay::INVITE_FRIENDS, StoreRVManager::GetRewards(),
        {.rewardName = "storeRV",
            .endCallback = {home, [&home] { home.mainScreen().TryToForceFeedbackSequence(); }},
            .showFeedback = false,
            .executeCBBeforeFeedback = true,
            .partsName = "DailyGift",
            .afterClaimCallback = {&offer, &StoreRVManager::HandleVideoWatched}});
    offer.HandleVideoWatched();
}

} // namespace

bool StoreRVButton::isFeatureActive() const
{
    return StoreRVManager::isMainButtonUnlocked();
}

int StoreRVButton::unlockLevel() const
{
    return StoreRVManager::unlockLevel();
}

std::optional<TimeSpan> StoreRVButton::timeLeft() const
{
    const TimeSpan left = StoreRVManager::timeLeftToNextVideo();
    // No value means that there is no countdown to show; zero is never returned as a time.
    return left > TimeSpan::ZERO ? std::optional(left) : std::nullopt;
}

void StoreRVButton::Init()
{
    HomePanelButtonBase::Init();
    // Taken at the start so that the first Update does not see a change where there was none.
    m_lastPriority = priority();
    SegmentationManager::OnSourceSegmentChanged.Subscribe(this, &StoreRVButton::Refresh);
}

void StoreRVButton::RefreshOnShow()
{
    Refresh();
    // Reported only when the cooldown is over and still nothing can start, so ordinary waiting
    // does not count as a failed video.
    if (isFeatureActive() && StoreRVManager::IsCooldownFinished() && !StoreRVManager::CanStartStoreRV())
        AnalyticsManager::ReportEvent("adVideoFailed", Json::Object({{"videoLocation", "mainButton"}}));
}

void StoreRVButton::Update()
{
    HomePanelButtonBase::Update();
    SetAvailable(StoreRVManager::IsCooldownFinished());
    // The exchange stores the new priority and returns the old one. If 2 was stored and it is now
    // 5, the two differ and the change is raised once; the next update compares 5 with 5. Until
    // the clock is ready nothing is stored, so a change made meanwhile is noticed afterwards.
    if (Clock::isReady() && std::exchange(m_lastPriority, priority()) != priority())
        RaiseOnChanged();
}

void StoreRVButton::OnClicked()
{
    using enum HomePanel::ErrorPromptType;
    // The cooldown comes first because its message can tell the player how long to wait; the
    // second prompt is for a gift that is due but has no video.
    if (!StoreRVManager::IsCooldownFinished())
        return panel().ShowErrorPrompt(
            VIDEO_COOLDOWN, TimeUtils::FormatTimeSpanMedium(StoreRVManager::timeLeftToNextVideo(), true));
    if (!StoreRVManager::CanStartStoreRV())
        return panel().ShowErrorPrompt(VIDEO_NOT_AVAILABLE);

    panel().ReportInteraction("button", "StoreRvMainButton");
    // With this switch on, the tap only leads to the store's card, and the video is not started
    // from here.
    if (Config::instance().GetValue("ads.rewardedVideo.storeRV.mainButtonClickMoveToStore", false)) {
        StoreRVManager::OnStoreCardRequested.Raise();
        panel().mainScreen().SetPanel(MainScreen::PanelType::STORE);
        return;
    }
    HomePanel& home = panel();
    StoreRVManager::instance().ShowVideo(
        {home, OnVideoAnswered}, {home, [&home] { BusyOverlay::instance().Show(home); }});
}

} // namespace rummage
