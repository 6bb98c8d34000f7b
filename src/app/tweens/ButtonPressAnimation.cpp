/*
 * Runs a press as a small state machine: idle, pressing, pressed, releasing and idle again.
 * Pointer events or Simulate start it, and Update scales the target towards the goal of the
 * current state. A finger holds it in the pressed state until it lifts or leaves, while a
 * simulated press moves on by itself.
 */
#include "app/tweens/ButtonPressAnimation.h"

#include "base/SmoothDamp.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"

namespace rummage {

void ButtonPressAnimation::Simulate(OnFinished callback)
{
    m_simulating = true;
    m_callback = std::move(callback);
    SetState(State::PRESSING);
}

void ButtonPressAnimation::ReadProperties(Properties& properties)
{
    properties.Read("pressTarget", m_targetName);
    properties.Read("pressScale", m_scale);
    properties.Read("pressDuration", m_duration);
}

void ButtonPressAnimation::OnCreate()
{
    m_target = m_targetName.empty() ? object() : Bind(m_targetName);
    // A press scale of 1 keeps the Button from adding a squeeze of its own.
    if (auto* button = object().Get<Button>())
        button->setPressScale(1);
}

void ButtonPressAnimation::OnDisable()
{
    // Otherwise the target would stay shrunk, and the next press would take that size for the
    // original.
    if (isAnimating())
        m_target->setLocalScale(m_originalScale);
    m_simulating = false;
    SetState(State::IDLE);
}

void ButtonPressAnimation::Update()
{
    m_timer += Time::unscaledDeltaTime();
    if (m_state == State::PRESSING) {
        ScaleTowards(m_originalScale * m_scale, State::PRESSED);
    } else if (m_state == State::RELEASING) {
        ScaleTowards(m_originalScale, State::IDLE);
    } else if (m_state == State::PRESSED && std::exchange(m_simulating, false)) {
        // The state and the stored callback are settled before the call, so the callback may start
        // another Simulate without having it overwritten.
        SetState(State::RELEASING);
        if (const OnFinished callback = std::exchange(m_callback, nullptr))
            callback(*this);
    }
}

void ButtonPressAnimation::OnPointerDown(const Pointer& pointer)
{
    const Button* button = object().Get<Button>();
    if (isAnimating() || (button && !button->isInteractable()))
        return;
    m_pointerID = pointer.id;
    SetState(State::PRESSING);
}

void ButtonPressAnimation::OnPointerUp(const Pointer& pointer)
{
    // Other fingers are ignored. A release before the target is fully shrunk turns back from the
    // scale reached so far.
    if (m_pointerID == pointer.id && (m_state == State::PRESSING || m_state == State::PRESSED))
        SetState(State::RELEASING);
}

void ButtonPressAnimation::SetState(State state)
{
    // Taken only when leaving idle. If Simulate interrupts a press at scale 0.9, taking it again
    // would make the goal 0.81 and the smaller size permanent.
    if (m_state == State::IDLE && state == State::PRESSING)
        m_originalScale = m_target->localScale();
    m_state = state;
    m_timer = 0;
    if (state == State::IDLE) {
        m_pointerID.reset();
        m_velocity = Vec3(0);
    }
}

void ButtonPressAnimation::ScaleTowards(Vec3 goal, State whenThere)
{
    // Smoothing only approaches the goal, so once the duration is over the scale is set to it
    // exactly.
    if (m_timer >= m_duration) {
        m_target->setLocalScale(goal);
        return SetState(whenThere);
    }
    Vec3 scale = m_target->localScale();
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = SmoothDamp(scale[axis], goal[axis], m_velocity[axis], m_duration, Time::deltaTime());
    m_target->setLocalScale(scale);
}

} // namespace rummage
