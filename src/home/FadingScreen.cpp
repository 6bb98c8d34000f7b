/*
 * Moves a screen from holding through its arrival to idle, and finally to fading out. Update times
 * the hold and waits for a fade begun elsewhere, while the fades started here report back through
 * callbacks. Input is accepted in the idle state only, so a subclass's flow cannot be interrupted
 * by taps.
 */
#include "home/FadingScreen.h"

#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/Fader.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Input.h"
#include "home/MainScreen.h"

#include <utility>

namespace rummage {

void FadingScreen::OnShow(const Params&)
{
    m_state = State::HOLDING;
    m_held = 0;
}

void FadingScreen::Update()
{
    if (m_state == State::HOLDING) {
        m_held += Time::unscaledDeltaTime();
        // With a hold of 0 seconds, the first update already passes.
        if (m_held >= holdSeconds())
            Arrive();
    } else if (m_state == State::ARRIVING && !fadesIn()) {
        if (!Fader::instance().animating())
            Arrived();
    } else if (isIdle() && IsInputEnabled() && Input::TakeBack()) {
        OnButtonClicked("CloseButton");
    }
}

void FadingScreen::Arrive()
{
    m_state = State::ARRIVING;
    if (fadesIn())
        Fader::instance().FadeIn(Fader::DEAFULT_DURATION, {this, &FadingScreen::Arrived});
    // Precedes Arrived even without a fade in, since Update checks for that no earlier than its
    // next call.
    RefreshVisual();
}

void FadingScreen::Arrived()
{
    m_state = State::ARRIVED;
    OnArrived();
}

void FadingScreen::BecomeIdle()
{
    m_state = State::IDLE;
}

bool FadingScreen::IsInputEnabled() const
{
    return m_state == State::IDLE && Screen::IsInputEnabled();
}

void FadingScreen::FadeOutThen(std::function<void()> then)
{
    // Leaving the idle state first refuses further taps and the back key while the display is
    // being covered.
    m_state = State::FADING_OUT;
    Fader::instance().FadeOut(Fader::DEAFULT_DURATION, {this, [this, then = std::move(then)] {
                                                            // Runs before `then`, which may close this screen.
                                                            OnCovered();
                                                            then();
                                                        }});
    OnLeaving();
}

void FadingScreen::FadeOutHome(const Params& params)
{
    // The parameters are copied, as the caller's may be gone when the fade ends.
    FadeOutThen([params] {
        ScreenManager::instance().Close();
        ScreenManager::instance().SetScreen(MainScreen::NAME, params, true);
    });
}

} // namespace rummage
