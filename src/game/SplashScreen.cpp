#include "game/SplashScreen.h"

#include "app/audio/MusicManager.h"
#include "app/windows/Fader.h"
#include "app/windows/ScreenManager.h"
#include "base/Easing.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {
namespace {

constexpr float PROGRESS_BAR_FADE_DURATION = 0.1f;
constexpr float MUSIC_FADE_DURATION = 3;

} // namespace

void SplashScreen::OnInit()
{
    m_progressContainer = Bind<CanvasGroup>("ProgressContainer");
    m_termsContainer = Bind("TermsContainer");
}

void SplashScreen::OnShow(const Params&)
{
    SetState(State::INITIAL);
}

void SplashScreen::OnButtonClicked(const std::string& name)
{
    if (name == "ButtonAccept" && m_state == State::TERMS_OF_SERVICE_CONFIRMATION)
        OnTermsAccepted();
}

void SplashScreen::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::INITIAL: m_termsContainer->setActive(false); break;
    case State::PROGRESS_BAR_FADING_OUT:
        MusicManager::CrossFade("loop", MUSIC_FADE_DURATION);
        m_progressContainer->setOpacity(1);
        break;
    case State::PROGRESS_BAR_FADING_OUT_DELAY: m_progressContainer->setOpacity(0); break;
    case State::TERMS_OF_SERVICE_CONFIRMATION: m_termsContainer->setActive(true); break;
    case State::FADING_OUT:
        MusicManager::CrossFade("loop", MUSIC_FADE_DURATION);
        Fader::instance().FadeOut();
        break;
    case State::DONE: OpenFirstScreen(); break;
    }
}

void SplashScreen::Update()
{
    m_timer += Time::unscaledDeltaTime();
    switch (m_state) {
    case State::INITIAL: SetState(State::PROGRESS_BAR_FADING_OUT); break;
    case State::PROGRESS_BAR_FADING_OUT:
        m_progressContainer->setOpacity(
            Easing::Apply(1.f, 0.f, m_timer, PROGRESS_BAR_FADE_DURATION, Easing::Type::OUT_CUBIC));
        if (m_timer >= PROGRESS_BAR_FADE_DURATION)
            SetState(State::PROGRESS_BAR_FADING_OUT_DELAY);
        break;
    case State::PROGRESS_BAR_FADING_OUT_DELAY:
        SetState(Profile::instance().player().termsAccepted ? State::FADING_OUT : State::TERMS_OF_SERVICE_CONFIRMATION);
        break;
    case State::FADING_OUT:
        if (!Fader::instance().animating())
            SetState(State::DONE);
        break;
    default: break;
    }
}

void SplashScreen::OnTermsAccepted()
{
    Profile::instance().player().termsAccepted = true;
    Profile::Save();
    SetState(State::FADING_OUT);
}

void SplashScreen::OpenFirstScreen()
{
    ScreenManager::instance().SetScreen(
        Profile::instance().progress().savedLevel == 0 ? "game" : "mainScreen", {}, true);
}

} // namespace rummage
