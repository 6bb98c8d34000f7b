/*
 * Drives a value over time through Animate, with optional delays before the first run and between
 * repeats. One timer serves all states: SetState zeroes it on each change, and Update compares it
 * with the length of the current state.
 */
#include "app/tweens/Tweener.h"

#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"

#include <cmath>

namespace rummage {

void Tweener::Play()
{
    // Starts over from any state, a running one included.
    SetState(initialDelay > 0 ? State::INITIAL_DELAY : State::ANIMATING);
}

void Tweener::SkipDelay()
{
    if (m_state == State::INITIAL_DELAY)
        SetState(State::ANIMATING);
}

void Tweener::ReadProperties(Properties& properties)
{
    properties.ReadChoice("mode", mode, {"linear", "pingPong"});
    properties.Read("loop", loop);
    properties.Read("ignoreTimescale", ignoreTimescale);
    properties.Read("initialDelay", initialDelay);
    properties.Read("repeatDelay", repeatDelay);
    properties.Read("duration", duration);
    properties.Read("playOnAwake", playOnAwake);
    properties.Read("initialValue", initialValue);
    if (std::string name; properties.Read("ease", name)) {
        if (const auto ease = ParseEase(name))
            easingType = *ease;
        else
            properties.Fail("ease", "names no curve");
    }
}

void Tweener::OnEnable()
{
    // Plays at every enabling, not just the first.
    if (playOnAwake)
        Play();
}

void Tweener::Update()
{
    m_timer += ignoreTimescale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (m_state == State::ANIMATING)
        UpdateAnimating();
    else if ((m_state == State::INITIAL_DELAY && m_timer >= initialDelay)
        || (m_state == State::REPEAT_DELAY && m_timer >= repeatDelay))
        SetState(State::ANIMATING);
}

void Tweener::UpdateAnimating()
{
    // An endless loop never resets its timer, so no time is lost where passes meet. A duration of
    // 0 is kept out of it and finishes below, before the division.
    const bool isEndless = loop && repeatDelay <= 0 && duration > 0;
    if (!isEndless && m_timer >= duration) {
        // A linear run has to end on exactly 1, which fmod would wrap to 0.
        Animate(mode == Mode::LINEAR ? 1 : 0);
        return SetState(loop ? State::REPEAT_DELAY : State::DONE);
    }

    const float passes = m_timer / duration;
    if (mode == Mode::LINEAR)
        return Animate(std::fmod(passes, 1.f));
    // Played once, it goes there and back within one duration; looping, each way takes a whole one.
    const float swing = std::fmod(loop ? passes : 2 * passes, 2.f);
    // With a duration of 2, a loop at 3 seconds has made 1.5 passes, so it is on its way back at
    // 0.5. A single run is at that point after 1.5 seconds.
    Animate(swing > 1 ? 2 - swing : swing);
}

void Tweener::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    // The first value is shown at once, without waiting for the next Update. A repeat delay and
    // the end keep the last value.
    if (state == State::ANIMATING)
        Animate(0);
    else if (state == State::INITIAL || state == State::INITIAL_DELAY)
        Animate(initialValue);
}

} // namespace rummage
