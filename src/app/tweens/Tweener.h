// The base of components that ease one property of their object, with delays, looping and ping-pong.
// The settings are template attributes of the same names; the curve's is "ease".
#pragma once

#include "base/Easing.h"
#include "engine/scene/Component.h"

namespace rummage {

class Tweener : public Component {
public:
    enum class Mode { LINEAR, PING_PONG };

    Mode mode = Mode::LINEAR;
    bool loop = false;
    Easing::Type easingType = Easing::OUT_QUADRATIC;
    bool ignoreTimescale = true;
    float initialDelay = 0;
    float repeatDelay = 0;
    float duration = 1;
    /// Plays each time it is enabled.
    bool playOnAwake = true;
    /// The progress shown before it starts.
    float initialValue = 0;

    /// From the beginning, whatever it was doing.
    void Play();
    /// Leaves the property where it is.
    void Stop() { SetState(State::DONE); }
    void Reset() { SetState(State::INITIAL); }
    void SkipDelay();
    /// False between two passes of a loop.
    bool isPlaying() const { return m_state == State::INITIAL_DELAY || m_state == State::ANIMATING; }

    virtual void CacheOriginalValue() = 0;
    virtual void RestoreOriginalValue() = 0;
    /// Shows that progress, 0 to 1, without changing what it is doing.
    virtual void Animate(float t) = 0;

protected:
    void ReadProperties(Properties& properties) override;

private:
    enum class State { INITIAL, INITIAL_DELAY, ANIMATING, REPEAT_DELAY, DONE };

    void OnCreate() override { CacheOriginalValue(); }
    void OnEnable() override;
    void Update() override;
    void UpdateAnimating();
    void SetState(State state);

    State m_state = State::INITIAL;
    float m_timer = 0;
};

} // namespace rummage
