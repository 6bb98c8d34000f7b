// AdvertisingManager's rewarded videos: keeping one loaded, offering it, and answering whoever offered it.
#include "ads/AdvertisingManager.h"
#include "ads/consent/VideoConsentGate.h"
#include "base/EventSink.h"
#include "config/Config.h"
#include "engine/Settings.h"
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "segmentation/SegmentationManager.h"

namespace rummage {
namespace {

constexpr TimeSpan REWARDED_VIDEO_CHECK_INTERVAL = TimeSpan::FromSeconds(1);
constexpr int MAX_RETRIES = 4;

} // namespace

void AdvertisingManager::CreateRewardedVideoPlacement()
{
    Placement& video
        = CreatePlacement(m_rewardedVideosPlacement, AdFormat::REWARDED_VIDEOS, Settings::REWARDED_VIDEO_AD_UNIT_ID);
    // A failed load leaves the count alone, so the wait before the next attempt keeps growing.
    video.OnLoaded.Subscribe(this, [this](const std::string&, bool success) {
        if (success)
            m_numRetries = 0;
    });
    video.OnShown.Subscribe(this, &AdvertisingManager::OnVideoShown);
    video.OnClicked.Subscribe(this, [](const std::string& provider) { OnRewardedVideoAdClickedEvent.Raise(provider); });
    // Only notes the reward. The offer is answered in OnVideoDismissed, so the reward has to be
    // reported before the dismissal to count.
    video.OnRewarded.Subscribe(this, [this](const std::string& provider, const std::string&, int) {
        m_rewardedVideoCompleted = true;
        OnRewardedVideoAdRewarded.Raise(provider);
    });
    video.OnDismissed.Subscribe(this, &AdvertisingManager::OnVideoDismissed);
}

// Asks the placement at most once a second and answers from m_rewardedVideoAvailable in between,
// unless forced. The state is read on every call, so a video that has just started turns the
// answer false at once.
bool AdvertisingManager::CanShowRewardedVideo(bool forceCheck)
{
    const DateTime now = DateTime::UtcNow();
    if (forceCheck || IsDue(m_rewardedVideoCheckTimestamp, REWARDED_VIDEO_CHECK_INTERVAL)) {
        m_rewardedVideoCheckTimestamp = now;
        if (!m_rewardedVideosPlacement) {
            Log::Warning("[AdvertisingManager] Rewarded video placement is null, state is:{}, was initialized:{}",
                EnumName(m_state), m_initialized);
            return false;
        }
        const bool isReady = m_rewardedVideosPlacement->IsReady();
        // Loading is requested only if none is under way and the backoff has passed, which is what
        // makes polling every frame harmless.
        if (!isReady && !m_rewardedVideosPlacement->IsLoading()
            && IsDue(m_rewardedVideoPreloadCheckTimestamp, GetBackoffTime())) {
            m_rewardedVideoPreloadCheckTimestamp = now;
            ReloadRewardedVideo();
        }
        m_rewardedVideoAvailable = isReady && Device::current().isInternetReachable;
    }
    return m_state == State::IDLE && m_rewardedVideoAvailable;
}

// Doubles with each retry: 1 second for a count of 0, 2 for 1, and 32 for 5, the highest count
// ReloadRewardedVideo reaches.
TimeSpan AdvertisingManager::GetBackoffTime() const
{
    return TimeSpan::FromSeconds(1 << m_numRetries);
}

// The count rises before the delay is computed, so successive calls load after 2, 4, 8, 16 and 32
// seconds. The sixth finds 5, loads nothing and sets the count to 0, and the series starts over.
void AdvertisingManager::ReloadRewardedVideo()
{
    if (m_numRetries > MAX_RETRIES) {
        m_numRetries = 0;
        return;
    }
    ++m_numRetries;
    AfterUnscaled(
        static_cast<float>(GetBackoffTime().totalSeconds()), [this] { m_rewardedVideosPlacement->Preload(); });
}

void AdvertisingManager::OfferVideo(std::string adName, Callback<bool> answer, VideoOptions options)
{
    // Captures copies, because the gate may answer long after OfferVideo has returned.
    const auto afterGate = [=, this](bool passed) {
        if (passed)
            PlayOfferedVideo(adName, answer, options.onStart);
        else
            answer(false);
    };
    PassVideoConsentGate(options.exemptsBrazil, {this, afterGate});
}

void AdvertisingManager::PlayOfferedVideo(
    const std::string& adName, const Callback<bool>& answer, const Callback<>& onStart)
{
    // Forced, because the cached answer may date from before the gate's popup. On a refusal
    // onStart is not called, so the offering popup has not hidden its frame.
    if (!CanShowRewardedVideo(true)) {
        OnRewardedVideoShown.Raise(false);
        return answer(false);
    }
    onStart();
    EventSink::ReportEvent("adStarted", Json::Object({{"adType", "rewardedVideo"}, {"adName", adName}}));
    // Stored before the video is requested, since a failure to show is answered from this member.
    m_videoAnswer = answer;
    ShowRewardedVideo(true);
}

void AdvertisingManager::ShowRewardedVideo(bool force)
{
    if (!(force || CanShowRewardedVideo(true)) || !m_rewardedVideosPlacement)
        return OnRewardedVideoShown.Raise(false);
    EnterFullScreenAd(State::REWARDED_VIDEO);
    // Cleared here so that the reward of an earlier video cannot count for this one.
    m_rewardedVideoCompleted = false;
    m_rewardedVideosPlacement->Show();
}

// A failed video takes the same way out as a dismissed one, which restores the music and the state
// and answers false.
void AdvertisingManager::OnVideoShown(const std::string& provider, bool success)
{
    OnRewardedVideoShown.Raise(success);
    if (success)
        OnRewardedVideoAdOpenedEvent.Raise(provider);
    else
        OnVideoDismissed();
}

void AdvertisingManager::OnVideoDismissed()
{
    // A plugin that reports one ending twice must not pay twice.
    if (m_state != State::REWARDED_VIDEO)
        return;
    LeaveFullScreenAd();
    // With both times at MIN and no retries, the next CanShowRewardedVideo checks again at once
    // and may start loading.
    m_rewardedVideoCheckTimestamp = m_rewardedVideoPreloadCheckTimestamp = DateTime::MIN;
    m_numRetries = 0;
    const bool completed = m_rewardedVideoCompleted;
    // Only a completed video changes the interstitial's timing; after an abandoned one the wait
    // stays as it was.
    if (completed) {
        DelayInterstitial(Config::instance().GetValue("ads.rewardedVideo.gracePeriod", 0.f));
        m_rewardedVideosPlacement->Preload();
    }
    // Emptied before it is called, so the answer may offer another video without its new callback
    // being lost.
    const Callback<bool> answer = std::exchange(m_videoAnswer, {});
    SegmentationManager::OnRewardedVideoDismissedEvent(completed);
    OnRewardedVideoDismissedEvent.Raise(completed);
    answer(completed);
}

} // namespace rummage
