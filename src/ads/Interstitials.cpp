// AdvertisingManager's interstitials: their caps, keeping one loaded, and the one on a return to the foreground.
#include "ads/AdsHooks.h"
#include "ads/AdvertisingManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "base/Clock.h"
#include "base/EventSink.h"
#include "config/Config.h"
#include "engine/Settings.h"
#include "engine/values/Random.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileAdvertisement.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr TimeSpan INTERSTITIAL_CHECK_INTERVAL = TimeSpan::FromSeconds(3);

bool RollShowChance()
{
    const int percent = std::clamp(Config::instance().GetValue("ads.interstitials.showChancePercent", 0), 0, 100);
    return Random::shared().Range(0, 101) <= percent;
}

} // namespace

void AdvertisingManager::CreateInterstitialPlacement()
{
    Placement& interstitial
        = CreatePlacement(m_interstitialPlacement, AdFormat::INTERSTITIALS, Settings::INTERSTITIAL_AD_UNIT_ID);
    // What the plugin says of an interstitial that is no longer showing, late or twice, would end the next video.
    interstitial.OnShown.Subscribe(this, [this](const std::string& provider, bool success) {
        if (m_state != State::INTERSTITIAL)
            return;
        // After a failure the state is left first, so RaiseInterstitialShown lets the caller go on
        // at once. After a success the state stays INTERSTITIAL and the caller waits for the
        // dismissal.
        if (!success)
            LeaveFullScreenAd();
        RaiseInterstitialShown();
        if (success)
            OnInterstitialOpenedEvent.Raise(provider);
    });
    interstitial.OnClicked.Subscribe(
        this, [](const std::string& provider) { OnInterstitialClickedEvent.Raise(provider); });
    interstitial.OnDismissed.Subscribe(this, [this] {
        if (m_state != State::INTERSTITIAL)
            return;
        LeaveFullScreenAd();
        RaiseInterstitialShown();
    });
}

// A running override beats both configured intervals. Otherwise the last level's outcome picks the
// key, with 20 seconds if it is not configured.
TimeSpan AdvertisingManager::interstitialMinimumInterval() const
{
    const ProfileAdvertisement& entry = Profile::instance().advertisement();
    if (Clock::now() < entry.overrideAdsCooldownUntil)
        return TimeSpan::FromSeconds(entry.cooldownOverrideSeconds);
    return TimeSpan::FromSeconds(Config::instance().GetValue(
        m_levelWin ? "ads.interstitials.minimumIntervalWin" : "ads.interstitials.minimumIntervalLose", 20.f));
}

// The chance stands last so that it is rolled only when an ad could really be shown. Callers that
// have already rolled it pass true, or the ad would have to win twice.
bool AdvertisingManager::CanShowInterstitial(bool ignoreShowChance)
{
    return m_interstitialPlacement && m_state == State::IDLE && adsEnabled()
        && DateTime::UtcNow() - m_interstitialShownTimestamp > interstitialMinimumInterval()
        && m_interstitialPlacement->IsReady() && Device::current().isInternetReachable
        && HasReachedLevel("ads.interstitials.minimumLevel")
        && !(BusyOverlay::IsAlive() && BusyOverlay::instance().showing()) && !isInAdFreePeriod()
        && (ignoreShowChance || RollShowChance());
}

bool AdvertisingManager::TryShowInterstitial(std::string_view adName, Callback<> goOn)
{
    if (!CanShowInterstitial())
        return false;
    StartInterstitial(adName, std::move(goOn));
    return true;
}

// The continuation is stored before the ad is requested, because RaiseInterstitialShown takes it
// from the member as soon as the ad is refused or fails.
void AdvertisingManager::StartInterstitial(std::string_view adName, Callback<> goOn)
{
    EventSink::ReportEvent("adStarted", Json::Object({{"adType", "interstitial"}, {"adName", adName}}));
    m_afterInterstitial = std::move(goOn);
    ShowInterstitial();
}

void AdvertisingManager::ShowInterstitial()
{
    // A refusal still goes through RaiseInterstitialShown, so a stored continuation is not left
    // hanging.
    if (!CanShowInterstitial(true))
        return RaiseInterstitialShown();
    // The interval runs from the request, not from the dismissal, and an ad that then fails to
    // show uses it up as well.
    m_interstitialShownTimestamp = DateTime::UtcNow();
    EnterFullScreenAd(State::INTERSTITIAL);
    m_interstitialPlacement->Show();
}

// Runs for a refusal, a failure, a showing and a dismissal. The continuation is moved out of the
// member before it is called, so it runs once and may itself start an interstitial with a
// continuation of its own.
void AdvertisingManager::RaiseInterstitialShown()
{
    OnInterstitialShown.Raise();
    // The caller goes on only when the ad is gone, so that no level's timer runs behind it.
    if (m_state != State::INTERSTITIAL)
        std::exchange(m_afterInterstitial, {})();
}

// Backdates the last showing: with an interval of 20 and a delay of 5 it is set 15 seconds ago,
// leaving 5. If the interval then becomes 30, 15 seconds are left. The real time of the last
// showing is overwritten, so a short delay can also cut a wait.
void AdvertisingManager::DelayInterstitial(float delay)
{
    m_interstitialShownTimestamp = (DateTime::UtcNow() - interstitialMinimumInterval()).AddSeconds(delay);
}

void AdvertisingManager::AutoLoadInterstitial()
{
    // OnDadsInitialized sets m_initialized and creates the placements in one go, so the placement
    // can be used below without a check.
    if (!m_initialized || !IsDue(m_interstitialCheckTimestamp, INTERSTITIAL_CHECK_INTERVAL))
        return;
    m_interstitialCheckTimestamp = DateTime::UtcNow();
    if (!m_interstitialPlacement->IsReady())
        m_interstitialPlacement->Preload();
}

// The resume flag is exchanged first in the condition, so every return resets it to true, whatever
// the later checks say. A return from a full-screen ad shows nothing, as CanShowInterstitial
// requires IDLE.
void AdvertisingManager::OnApplicationPause(bool paused)
{
    if (paused) {
        m_pauseTimestamp = DateTime::UtcNow();
        return;
    }
    const Config& config = Config::instance();
    const double secondsAway = (DateTime::UtcNow() - m_pauseTimestamp).totalSeconds();
    // The chance is rolled before the notification is asked about, and only when the rest agrees.
    if (std::exchange(m_showInterstitialOnResume, true)
        && secondsAway > config.GetValue("ads.interstitials.appResumedThreshold", 60.f)
        && config.GetValue("ads.interstitials.showOnAppResume", false) && CanShowInterstitial()
        && !AdsHooks::notificationWaits())
        StartInterstitial("appResume");
}

} // namespace rummage
