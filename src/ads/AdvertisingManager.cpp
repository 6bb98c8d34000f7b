// Start-up, consent and what the three formats share. Each format's rules are in a file of its own beside this one.
#include "ads/AdvertisingManager.h"

#include "ads/consent/ConsentByCountry.h"
#include "ads/library/Configurator.h"
#include "analytics/AnalyticsIdentity.h"
#include "app/audio/MusicManager.h"
#include "backend/FeatureManagerBase.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "engine/values/Strings.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/economy/ProfileAdvertisement.h"

namespace rummage {
namespace {

// Counted from the library's successful start, once all three placements exist.
constexpr float FIRST_PRELOAD_DELAY = 1;
constexpr float FIRST_START_RETRY_DELAY = 10;
constexpr int MAX_START_RETRIES = 5;

} // namespace

AdvertisingManager::AdvertisingManager(AdPlugin& plugin) : m_library(std::make_unique<Configurator>(plugin))
{
    // Subscribed before anything can call InitDAds, so the result of the first start is not
    // missed. The message that comes with the result is dropped.
    m_library->OnDadsInitialized.Subscribe(
        this, [this](bool started, const std::string&) { OnDadsInitialized(started); });
}

AdvertisingManager::~AdvertisingManager() = default;

// While consent is unknown this only records the waiting state, and Update calls it again every
// frame until there is an answer. m_isSetUp keeps the event subscriptions below from being made
// twice.
void AdvertisingManager::Init()
{
    if (m_isSetUp)
        return;
    if (consent() == Consent::UNKNOWN) {
        m_state = State::WAITING_FOR_CONSENT;
        return;
    }
    m_isSetUp = true;
    InitDAds();
    m_library->SetUserId(AnalyticsIdentity::current().userID());
    m_library->SetLoggingEnabled(false);
    Application::OnPause.Subscribe(this, &AdvertisingManager::OnApplicationPause);
    Config::OnLoaded.Subscribe(this, &AdvertisingManager::OnConfigLoaded);
    // Showing any ad requires IDLE, so this is also what ends the refusals that
    // WAITING_FOR_CONSENT causes.
    m_state = State::IDLE;
}

void AdvertisingManager::Update()
{
    // Interstitials go on loading behind a rewarded video, but not while an interstitial itself is
    // on screen.
    if (m_state == State::WAITING_FOR_CONSENT)
        Init();
    else if (m_state != State::INTERSTITIAL)
        AutoLoadInterstitial();
}

// Init, setConsent and RetryInitialization all come through here, and each call reads the country
// and the consent afresh. Only GRANTED counts as a yes; UNKNOWN is passed on like a refusal.
void AdvertisingManager::InitDAds()
{
    m_library->SetupDAds(DAdsMediation::APP_LOVIN, Settings::ADS_SDK_KEY,
        ConsentByCountry::DataProtectionByCountryCode(
            Profile::instance().segmentation().countryCode, consent() == Consent::GRANTED));
}

// Only the first success counts. A later one would replace the placements that are already in use
// and subscribe to them again. Failures reported by the retries themselves find m_retryRoutine set
// and start no second series.
void AdvertisingManager::OnDadsInitialized(bool isInitialized)
{
    if (m_initialized)
        return;
    if (!isInitialized) {
        if (!m_retryRoutine)
            m_retryRoutine = StartCoroutine(RetryInitialization());
        return;
    }
    m_initialized = true;
    CreateRewardedVideoPlacement();
    CreateInterstitialPlacement();
    CreateBannerPlacement();
    AfterUnscaled(FIRST_PRELOAD_DELAY, [this] {
        m_interstitialPlacement->Preload();
        m_rewardedVideosPlacement->Preload();
    });
}

// Waits 10, 20, 40, 80 and 160 seconds before its five attempts, so the last comes at least 310
// seconds after the first failure. The flag is read after each wait because a start made by
// setConsent may have succeeded meanwhile.
Coroutine AdvertisingManager::RetryInitialization()
{
    float delay = FIRST_START_RETRY_DELAY;
    for (int retry = 0; retry < MAX_START_RETRIES; ++retry, delay *= 2) {
        co_await WaitUnscaledSeconds(delay);
        if (m_initialized)
            co_return;
        InitDAds();
    }
}

// The returned reference and the one captured by the handler point into `slot`. They hold only as
// long as the slot is not filled again, which is why OnDadsInitialized creates each placement
// once.
Placement& AdvertisingManager::CreatePlacement(std::optional<Placement>& slot, AdFormat format, const char* adUnitId)
{
    Placement& placement = slot.emplace(*m_library, format, adUnitId);
    placement.OnImpressionRegistered.Subscribe(
        this, [&placement](const std::string& provider, const ImpressionData& data) {
            OnImpressionDataReadyEvent.Raise(placement, provider, data);
        });
    return placement;
}

// The state blocks every other ad until LeaveFullScreenAd, so each call needs its counterpart,
// also when the ad fails to show.
void AdvertisingManager::EnterFullScreenAd(State state)
{
    m_state = state;
    MusicManager::setMuted(true);
}

// Handlers must call this before they raise events or answer callers, since those may look at the
// state or start another ad.
void AdvertisingManager::LeaveFullScreenAd()
{
    m_state = State::IDLE;
    MusicManager::setMuted(false);
    MusicManager::Resume();
}

AdvertisingManager::Consent AdvertisingManager::consent() const
{
    return Profile::instance().settings().general.consent;
}

void AdvertisingManager::setConsent(Consent consent)
{
    // The exchange returns the old value, so the profile is saved only on a change. The library is
    // asked to start either way.
    if (std::exchange(Profile::instance().settings().general.consent, consent) != consent)
        Profile::Save();
    InitDAds();
}

bool AdvertisingManager::isBrasilUser() const
{
    return EqualsIgnoreCase(Profile::instance().segmentation().countryCode, "br");
}

bool AdvertisingManager::adsEnabled() const
{
    return !Profile::instance().player().adsRemoved;
}

// A key that is not configured reads as level 0.
bool AdvertisingManager::HasReachedLevel(std::string_view key)
{
    return FeatureManagerBase::HasReachedLevel(Config::instance().GetValue(key, 0));
}

// The lower of the two levels decides: with banners from level 10 and interstitials from level 6,
// this turns true at level 6.
bool AdvertisingManager::IsGoingToGetAds()
{
    return HasReachedLevel("ads.banners.minimumLevel") || HasReachedLevel("ads.interstitials.minimumLevel");
}

// A running sale of ad removal can make this true before either ad level is reached. Players in
// the PAY segment and those without ads get false whatever the levels say.
bool AdvertisingManager::CanUserSeeAd() const
{
    const bool isRemovalOnSale
        = Config::instance().GetValue("removeAdsSale.enabled", false) && HasReachedLevel("removeAdsSale.minimumLevel");
    return (IsGoingToGetAds() || isRemovalOnSale)
        && Profile::instance().segmentation().sourceSegment != SourceSegment::PAY && adsEnabled();
}

bool AdvertisingManager::isInAdFreePeriod()
{
    return Clock::now() <= Profile::instance().advertisement().dontShowAdsUntil;
}

// With an interval of 3 seconds, 2 seconds elapsed is not due and 3 is; a clock set back by an
// hour gives -3600 and is due at once.
bool AdvertisingManager::IsDue(DateTime last, TimeSpan interval)
{
    // A device clock that is set back must not stop the polling until it has caught up.
    const TimeSpan elapsed = DateTime::UtcNow() - last;
    return elapsed >= interval || elapsed < TimeSpan::ZERO;
}

// Replaces the earlier end instead of adding to it, so 1 hour requested during a 24-hour period
// shortens it.
void AdvertisingManager::DontShowAdsForXHours(int hours)
{
    Profile::instance().advertisement().dontShowAdsUntil = Clock::now().AddHours(hours);
    Profile::Save();
}

// Both values belong together: interstitialMinimumInterval uses the seconds only until the stored
// time. A new call replaces both.
void AdvertisingManager::OverrideCooldownSecondsForXHours(int hours, int seconds)
{
    ProfileAdvertisement& entry = Profile::instance().advertisement();
    entry.overrideAdsCooldownUntil = Clock::now().AddHours(hours);
    entry.cooldownOverrideSeconds = seconds;
    Profile::Save();
}

std::string AdvertisingManager::ConvertAdUnitId(std::string_view adUnitId)
{
    if (adUnitId == Settings::BANNER_AD_UNIT_ID)
        return "banner";
    if (adUnitId == Settings::INTERSTITIAL_AD_UNIT_ID)
        return "interstitial";
    return adUnitId == Settings::REWARDED_VIDEO_AD_UNIT_ID ? "rewarded" : "undefined";
}

} // namespace rummage
