// Drops an element into place: it fades in while it shrinks from a larger size. Runs on scaled time.
// Template attributes: zoomStart, zoomEnd, alphaStart, alphaEnd, duration, delay, playOnAwake.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace rummage {

class FadeZoomAnimation : public Component {
public:
    Event<> OnStarted;
    /// Not raised by Skip.
    Event<> OnCompleted;

    void Animate();
    void Animate(float delay);
    void Skip() { SetState(State::DONE); }
    void Reset() { SetState(State::INITIAL); }
    bool done() const { return m_state == State::DONE; }

private:
    enum class State { INITIAL, ANIMATION_DELAY, ANIMATING, DONE };

    void ReadProperties(Properties& properties) override;
    void OnCreate() override { Reset(); }
    void OnEnable() override;
    void Update() override;
    void SetState(State state);
    void Apply(float progress);

    float m_zoomStart = 5;
    float m_zoomEnd = 1;
    float m_alphaStart = 0;
    float m_alphaEnd = 1;
    float m_duration = 0.25f;
    float m_delay = 0;
    bool m_playOnAwake = true;
    State m_state = State::INITIAL;
    float m_timer = 0;
};

} // namespace rummage
