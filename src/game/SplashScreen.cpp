/*
 * Runs the steps between the loading bar and the first real screen as a state machine. SetState
 * does what a state needs on entry; Update moves on the states that wait for time or the fader,
 * while the others wait for a callback or a tap. A player with saved consent goes straight to the
 * progress bar's fade, one without goes by way of the country lookup. The paths meet at
 * CONSENT_CMP, which none reaches before the terms are accepted; then the screen fades out and
 * Finish opens what comes next.
 */
#include "game/SplashScreen.h"

#include "engine/core/PerRun.h"

#include "ads/AdvertisingManager.h"
#include "ads/consent/CMPManager.h"
#include "ads/consent/TargetedAdsPopup.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/attribution/AppsFlyerInitializer.h"
#include "analytics/services/BrazeServicesInitializer.h"
#include "analytics/services/FirebaseAuthController.h"
#include "app/SplashEvents.h"
#include "app/audio/MusicManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/Fader.h"
#include "backend/DeepLinkManager.h"
#include "backend/UserCountryFinder.h"
#include "base/Easing.h"
#include "config/Config.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/values/Strings.h"
#include "game/PlayerStats.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float PROGRESS_BAR_FADE_DURATION = 0.1f;
constexpr float MUSIC_FADE_DURATION = 3;

/// Where the player is asked for consent before anything else.
constexpr std::string_view CONSENT_COUNTRIES[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE",
    "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "CA"};

/// Points the main screen at the feature that the link ends in, if any.
Params MainScreenParams(const std::string& link)
{
    if (link.ends_with("/seasonal"))
        return {{"show", "seasonal"}};
    // The feature must be the link's whole last part: "/renovate" matches, "/myrenovate" does not,
    // and nor does a link with anything after the name.
    for (const std::string feature : {"renovate", "endless_sale", "seasonal_booster_sale"}) {
        if (ToLower(link).ends_with("/" + feature))
            return {{"show", feature}};
    }
    return {};
}

PerRun<std::string> s_screenOverFirst;

void OpenFirstScreen()
{
    // With no saved level the player goes straight into the game; the link is looked at only on
    // the way to the main screen.
    if (Profile::instance().progress().savedLevel == 0)
        ScreenManager::instance().SetScreen("game", {}, true);
    else
        ScreenManager::instance().SetScreen("mainScreen", MainScreenParams(DeepLinkManager::instance().url()), true);
    if (s_screenOverFirst->empty())
        return;
    ScreenManager::instance().SetScreen(*s_screenOverFirst);
    // The first screen, hidden at once, never lifts the splash screen's fade: the screen over it does.
    Fader::instance().FadeIn();
}

} // namespace

void SplashScreen::OpenOverFirstScreen(std::string screen)
{
    *s_screenOverFirst = std::move(screen);
}

void SplashScreen::OnInit()
{
    m_progressContainer = Bind<CanvasGroup>("ProgressContainer");
    m_termsContainer = Bind("TermsContainer");
    FirebaseAuthController::SignIn();
}

void SplashScreen::OnShow(const Params&)
{
    // Taken before the player is asked anything, so that time spent on consent and the terms is
    // not counted as loading.
    m_loadingTime = static_cast<float>(Time::realTimeSinceStartup());
    SplashEvents::OnLoadingTimeCalculated.Raise(m_loadingTime);
    SetState(State::INITIAL);
}

void SplashScreen::OnButtonClicked(const std::string& name)
{
    // A second tap does nothing, for the first has already left this state.
    if (name == "ButtonAccept" && m_state == State::TERMS_OF_SERVICE_CONFIRMATION)
        OnTermsAccepted();
}

void SplashScreen::SetState(State state)
{
    // Set before the switch: a callback that answers at once calls SetState again from inside it,
    // and the state it chose must stand.
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::INITIAL: m_termsContainer->setActive(false); break;
    case State::DETECTING_USER_COUNTRY:
        object().GetOrAdd<UserCountryFinder>().GetCountry([this](const std::string& code) { OnCountryFound(code); });
        break;
    case State::PROGRESS_BAR_FADING_OUT:
        MusicManager::CrossFade("loop", MUSIC_FADE_DURATION);
        m_progressContainer->setOpacity(1);
        break;
    case State::PROGRESS_BAR_FADING_OUT_DELAY: m_progressContainer->setOpacity(0); break;
    case State::TERMS_OF_SERVICE_CONFIRMATION: m_termsContainer->setActive(true); break;
    case State::CONSENT_POPUP:
        // The popup's callback accepts the terms as well, so this path never shows the terms
        // container.
        PopupManager::instance().Show(
            "targetedAdsConsent", {this, &SplashScreen::OnTermsAccepted}, {{"mode", TargetedAdsPopup::Mode::CONSENT}});
        break;
    case State::CONSENT_CMP:
        CMPManager::instance().TryShowPreCMPPopup({this, [this] { SetState(State::FADING_OUT); }});
        break;
    case State::FADING_OUT:
        // Asked for here too, since the path through the consent popup skips the progress bar's
        // fade, where the music otherwise starts.
        MusicManager::CrossFade("loop", MUSIC_FADE_DURATION);
        Fader::instance().FadeOut();
        break;
    case State::DONE: Finish(); break;
    }
}

void SplashScreen::Update()
{
    m_timer += Time::unscaledDeltaTime();
    switch (m_state) {
    case State::INITIAL: CheckSavedConsent(); break;
    case State::PROGRESS_BAR_FADING_OUT:
        m_progressContainer->setOpacity(
            Easing::Apply(1.f, 0.f, m_timer, PROGRESS_BAR_FADE_DURATION, Easing::Type::OUT_CUBIC));
        if (m_timer >= PROGRESS_BAR_FADE_DURATION)
            SetState(State::PROGRESS_BAR_FADING_OUT_DELAY);
        break;
    case State::PROGRESS_BAR_FADING_OUT_DELAY:
        SetState(
            Profile::instance().player().termsAccepted ? State::CONSENT_CMP : State::TERMS_OF_SERVICE_CONFIRMATION);
        break;
    case State::FADING_OUT:
        if (!Fader::instance().animating())
            SetState(State::DONE);
        break;
    default: break;
    }
}

void SplashScreen::CheckSavedConsent()
{
    AdvertisingManager& ads = AdvertisingManager::instance();
    if (ads.consent() == AdvertisingConsent::UNKNOWN)
        return SetState(State::DETECTING_USER_COUNTRY);
    // This replaces a saved consent at every start, even a granted one.
    if (ads.isBrasilUser())
        ads.setConsent(AdvertisingConsent::DENIED);
    SetState(State::PROGRESS_BAR_FADING_OUT);
}

void SplashScreen::OnCountryFound(const std::string& countryCode)
{
    // Consent must not be assumed because the server spelt a code with a line end or in lower case.
    const std::string country = ToUpper(Trim(countryCode));
    // An empty code, from a country that could not be told, is treated like a listed one: the
    // player is asked. "de" with a line end becomes "DE" and asks too, while "br" is denied and
    // "us" granted without asking.
    if (country.empty() || std::ranges::count(CONSENT_COUNTRIES, country) > 0)
        return SetState(State::CONSENT_POPUP);
    AdvertisingManager::instance().setConsent(
        country == "BR" ? AdvertisingConsent::DENIED : AdvertisingConsent::GRANTED);
    SetState(State::PROGRESS_BAR_FADING_OUT);
}

void SplashScreen::OnTermsAccepted()
{
    Profile::instance().player().termsAccepted = true;
    // Saved before the steps that follow, so that a player who quits during them need not accept
    // again.
    Profile::Save();
    SplashEvents::OnTermsAccepted.Raise();
    SetState(State::CONSENT_CMP);
}

void SplashScreen::Finish() const
{
    // The loader has already done this for a player who accepted the terms in an earlier run; here
    // it reaches those who accepted just now.
    AppsFlyerInitializer::TryInit();
    BrazeServicesInitializer::TryInit();
    if (Config::instance().GetValue("ads.banners.showOnMainScreen", false))
        AdvertisingManager::instance().ShowBanner();
    AnalyticsManager::ReportEvent("playerStats", CollectPlayerStats(m_loadingTime));
    SplashEvents::OnLoadingEnded.Raise();
    OpenFirstScreen();
}

} // namespace rummage
