// The one way to show an ad. It starts the ads library once the player's consent is known, and holds every cap.
//
//     ads.OfferVideo("getMoreCoins", {this, [this](bool completed) { if (completed) Pay(); }});
//     if (!ads.TryShowInterstitial("levelComplete", {this, &Panel::GoOn})) GoOn();
#pragma once

#include "ads/library/Placement.h"
#include "base/managers/ManagerBase.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "profile/core/ProfileSettings.h"

#include <memory>
#include <optional>
#include <string>

namespace rummage {

struct VideoOptions {
    /// The gate is passed and the video is about to play: the moment for a popup to hide its frame.
    Callback<> onStart;
    /// Whether a Brazilian player, whose consent is always denied, gets the video without being asked for it.
    bool exemptsBrazil = true;
};

class AdvertisingManager : public ManagerBase, public Singleton<AdvertisingManager> {
public:
    NESTED_ENUM(State, IDLE, INTERSTITIAL, REWARDED_VIDEO, WAITING_FOR_CONSENT);
    using Consent = AdvertisingConsent;

    static inline Event<> OnWillShowBanner;
    static inline Event<> OnBannerHidden;
    /// When an interstitial is refused, fails or is shown, and once more when it is dismissed.
    static inline Event<> OnInterstitialShown;
    /// False when the video was refused or failed.
    static inline Event<bool> OnRewardedVideoShown;
    /// A video has closed or failed to show; true when its reward was earned. A refused video raises none.
    static inline Event<bool> OnRewardedVideoDismissedEvent;

    // These carry the name of the provider.
    static inline Event<const std::string&> OnBannerAdLoadedEvent;
    static inline Event<const std::string&> OnBannerAdClickedEvent;
    static inline Event<const std::string&> OnInterstitialOpenedEvent;
    static inline Event<const std::string&> OnInterstitialClickedEvent;
    static inline Event<const std::string&> OnRewardedVideoAdOpenedEvent;
    static inline Event<const std::string&> OnRewardedVideoAdClickedEvent;
    static inline Event<const std::string&> OnRewardedVideoAdRewarded;
    static inline Event<const Placement&, const std::string&, const ImpressionData&> OnImpressionDataReadyEvent;

    explicit AdvertisingManager(AdPlugin& plugin);
    ~AdvertisingManager() override;
    /// Here `initialized` means that the library runs, which may be much later or never.
    void Init() override;

    State state() const { return m_state; }
    bool fullScreenAdShowing() const { return m_state == State::INTERSTITIAL || m_state == State::REWARDED_VIDEO; }

    Consent consent() const;
    /// Saves it and asks the library to start. One that runs already learns of the change on the next run.
    void setConsent(Consent consent);
    bool isBrasilUser() const;

    /// False once the player has bought ad removal. Rewarded videos stay on offer.
    bool adsEnabled() const;
    /// Whether ads concern this player at all, so that their removal is worth offering.
    bool CanUserSeeAd() const;
    /// Whether the player has come as far as the banner or the interstitials.
    static bool IsGoingToGetAds();
    /// Whether the player has reached the level that a configuration key names, counted from 1.
    static bool HasReachedLevel(std::string_view key);
    /// Holds back interstitials and the banner.
    void DontShowAdsForXHours(int hours);
    /// Makes `seconds` the interval between interstitials for that long.
    void OverrideCooldownSecondsForXHours(int hours, int seconds);

    /// "banner", "interstitial", "rewarded" or "undefined".
    static std::string ConvertAdUnitId(std::string_view adUnitId);

    // Rewarded videos

    /// Cheap enough to ask every frame; it also keeps a video loading.
    bool CanShowRewardedVideo(bool forceCheck = false);
    /// Passes the consent gate, reports "adStarted" and plays a video. `answer` is called once: true when the reward
    /// was earned; false when consent was declined or the video was refused, failed or abandoned.
    /// The gate may open a popup, so the popup that offers the video may be hidden and shown again meanwhile.
    void OfferVideo(std::string adName, Callback<bool> answer, VideoOptions options = {});
    /// The bare video, with no gate and no report. Screens call OfferVideo.
    void ShowRewardedVideo(bool force = false);

    // Interstitials

    bool CanShowInterstitial(bool ignoreShowChance = false);
    /// If one may be shown, chance included: reports "adStarted", shows it, and calls `goOn` once, when the caller's
    /// flow may continue. Otherwise answers false and calls nothing.
    bool TryShowInterstitial(std::string_view adName, Callback<> goOn = {});
    /// The bare interstitial, with no chance and no report.
    void ShowInterstitial();
    /// The ads library's check of its own integration; the test ads have nothing to check.
    static void ValidateIntegration() { }
    /// The next one becomes possible that many seconds from now.
    void DelayInterstitial(float delay);
    /// The outcome of the last level selects the interval.
    void OnLevelResult(bool levelWin) { m_levelWin = levelWin; }
    TimeSpan interstitialMinimumInterval() const;
    /// Clear it before sending the player out of the game; it holds for one return.
    void setShowInterstitialOnResume(bool show) { m_showInterstitialOnResume = show; }

    // The banner. A layout makes room for it with a BannerAdSpacer.

    bool bannerShowing() const { return m_bannerShowing; }
    bool CanShowBanner() const;
    void ShowBanner();
    void HideBanner();

private:
    /// Reports "adStarted" and shows one, once CanShowInterstitial has agreed.
    void StartInterstitial(std::string_view adName, Callback<> goOn = {});
    void Update() override;

    void InitDAds();
    void OnDadsInitialized(bool isInitialized);
    Coroutine RetryInitialization();
    Placement& CreatePlacement(std::optional<Placement>& slot, AdFormat format, const char* adUnitId);
    static bool isInAdFreePeriod();
    static bool IsDue(DateTime last, TimeSpan interval);
    void EnterFullScreenAd(State state);
    void LeaveFullScreenAd();

    void CreateRewardedVideoPlacement();
    void PlayOfferedVideo(const std::string& adName, const Callback<bool>& answer, const Callback<>& onStart);
    void ReloadRewardedVideo();
    TimeSpan GetBackoffTime() const;
    void OnVideoShown(const std::string& provider, bool success);
    void OnVideoDismissed();

    void CreateInterstitialPlacement();
    void AutoLoadInterstitial();
    void RaiseInterstitialShown();
    void OnApplicationPause(bool paused);

    void CreateBannerPlacement();
    void OnConfigLoaded();

    std::unique_ptr<Configurator> m_library;
    std::optional<Placement> m_rewardedVideosPlacement;
    std::optional<Placement> m_interstitialPlacement;
    std::optional<Placement> m_bannersPlacement;
    State m_state = State::IDLE;
    bool m_isSetUp = false;
    Ref<Routine> m_retryRoutine;

    bool m_rewardedVideoAvailable = false;
    bool m_rewardedVideoCompleted = false;
    int m_numRetries = 0;
    DateTime m_rewardedVideoCheckTimestamp;
    DateTime m_rewardedVideoPreloadCheckTimestamp;
    Callback<bool> m_videoAnswer;

    bool m_levelWin = true;
    bool m_showInterstitialOnResume = true;
    DateTime m_interstitialShownTimestamp;
    DateTime m_interstitialCheckTimestamp;
    DateTime m_pauseTimestamp;
    Callback<> m_afterInterstitial;

    bool m_bannerShowing = false;
};

} // namespace rummage
