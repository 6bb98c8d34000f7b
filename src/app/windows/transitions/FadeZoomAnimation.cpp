/*
 * Plays a fade and zoom by stepping through an initial state, an optional delay, the animation and
 * a finished state. Each change goes through SetState, which restarts the timer, while Update
 * counts time, decides when to move on and draws the steps between. Reset and Skip put the element
 * on its first or last pose at once.
 */
#include "app/windows/transitions/FadeZoomAnimation.h"

#include "base/Easing.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace rummage {

void FadeZoomAnimation::ReadProperties(Properties& properties)
{
    properties.Read("zoomStart", m_zoomStart);
    properties.Read("zoomEnd", m_zoomEnd);
    properties.Read("alphaStart", m_alphaStart);
    properties.Read("alphaEnd", m_alphaEnd);
    properties.Read("duration", m_duration);
    properties.Read("delay", m_delay);
    properties.Read("playOnAwake", m_playOnAwake);
}

void FadeZoomAnimation::OnEnable()
{
    if (m_playOnAwake)
        Animate();
}

void FadeZoomAnimation::Animate()
{
    // With a delay, the first pose is held until Update has counted it off; without one, OnStarted
    // is raised within this call.
    SetState(m_delay > 0 ? State::ANIMATION_DELAY : State::ANIMATING);
}

void FadeZoomAnimation::Animate(float delay)
{
    // Replaces the template's delay for later plays too.
    m_delay = delay;
    Animate();
}

void FadeZoomAnimation::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    // Starting draws nothing until the next Update. The other states set a pose at once: the last
    // for DONE, the first for INITIAL and ANIMATION_DELAY.
    if (state == State::ANIMATING)
        OnStarted.Raise();
    else
        Apply(state == State::DONE ? 1 : 0);
}

void FadeZoomAnimation::Update()
{
    m_timer += Time::deltaTime();
    if (m_state == State::ANIMATION_DELAY && m_timer >= m_delay) {
        SetState(State::ANIMATING);
    } else if (m_state == State::ANIMATING && m_timer < m_duration) {
        // The duration is above zero here, because the timer is below it; a zero duration goes
        // straight to DONE. At 0.1 of 0.25 seconds the progress is 0.4.
        Apply(m_timer / m_duration);
    } else if (m_state == State::ANIMATING) {
        // Set before the event, so that a listener sees done() as true and can call Animate again
        // without being overruled.
        SetState(State::DONE);
        OnCompleted.Raise();
    }
}

void FadeZoomAnimation::Apply(float progress)
{
    const float alpha = Easing::Apply(m_alphaStart, m_alphaEnd, progress, 1.f, Easing::Type::IN_QUADRATIC);
    if (Graphic* graphic = object().Get<Graphic>())
        graphic->setAlpha(alpha);
    else
        object().GetOrAdd<CanvasGroup>().setOpacity(alpha);
    object().setLocalScale(Easing::Apply(m_zoomStart, m_zoomEnd, progress, 1.f, Easing::Type::OUT_CUBIC));
}

} // namespace rummage
