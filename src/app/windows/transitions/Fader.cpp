/*
 * Covers and uncovers the display through the opacity of a canvas group. FadeOut and FadeIn both
 * go through Begin, Update advances the fade, and Complete settles the final state and then calls
 * the callback. Show and Hide jump to an end state without calling it.
 */
#include "app/windows/transitions/Fader.h"

#include "base/Easing.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace rummage {

void Fader::OnCreate()
{
    m_canvasGroup = object().GetOrAdd<CanvasGroup>();
    m_overlay = Bind<Graphic>("Overlay");
    // Needs m_canvasGroup, so it comes after the binding.
    Hide();
}

void Fader::FadeOut(float duration, Callback<> callback)
{
    Begin(State::FADING_OUT, duration, std::move(callback));
}

void Fader::FadeIn(float duration, Callback<> callback)
{
    Begin(State::FADING_IN, duration, std::move(callback));
}

Color Fader::color() const
{
    return m_overlay->color();
}

void Fader::setColor(Color color)
{
    m_overlay->setColor(color);
}

void Fader::Begin(State fade, float duration, Callback<> callback)
{
    m_duration = duration;
    m_callback = std::move(callback);
    SetState(fade);
    // The callback then runs before FadeOut or FadeIn returns.
    if (duration <= 0)
        Complete();
}

void Fader::Complete()
{
    // The state comes first, or it would undo the fade in that a callback's new screen begins.
    SetState(showing() ? State::SHOWING : State::HIDDEN);
    // Taken out of the member before it runs, so that it is called once and may begin a new fade
    // with its own callback.
    std::exchange(m_callback, {})();
}

void Fader::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    // A fade begins at the end opposite to its goal, even when it interrupts another: FADING_IN
    // starts fully covered at 1, FADING_OUT at 0.
    m_canvasGroup->setOpacity(state == State::FADING_IN || state == State::SHOWING ? 1 : 0);
    setActive(state != State::HIDDEN);
}

void Fader::Update()
{
    if (!animating())
        return;
    // The long frame that builds a screen must not swallow its fade.
    m_timer += std::min(Time::unscaledDeltaTime(), 1.f / 30);
    // With at most 1/30 second counted per frame, a fade of 0.25 seconds takes at least eight
    // frames.
    m_canvasGroup->setOpacity(showing() ? Easing::Apply(0.f, 1.f, m_timer, m_duration, Easing::Type::OUT_CUBIC)
                                        : Easing::Apply(1.f, 0.f, m_timer, m_duration, Easing::Type::IN_CUBIC));
    if (m_timer >= m_duration)
        Complete();
}

} // namespace rummage
