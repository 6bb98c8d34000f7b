// The overlay that covers the display while screens change: fade out, switch, fade in. It runs on unscaled time.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

namespace rummage {

class CanvasGroup;
class Graphic;

class Fader : public Component, public Singleton<Fader> {
public:
    static constexpr float DEAFULT_DURATION = 0.25f;

    /// Covers the display. A new fade replaces the running one and its callback.
    void FadeOut(float duration = DEAFULT_DURATION, Callback<> callback = {});
    /// Uncovers the display.
    void FadeIn(float duration = DEAFULT_DURATION, Callback<> callback = {});
    void Show() { SetState(State::SHOWING); }
    void Hide() { SetState(State::HIDDEN); }

    bool animating() const { return m_state == State::FADING_IN || m_state == State::FADING_OUT; }
    /// Covered, or being covered.
    bool showing() const { return m_state == State::SHOWING || m_state == State::FADING_OUT; }

    Color color() const;
    void setColor(Color color);

private:
    enum class State { HIDDEN, FADING_IN, SHOWING, FADING_OUT };

    void OnCreate() override;
    void Update() override;
    void Begin(State fade, float duration, Callback<> callback);
    void Complete();
    void SetState(State state);

    State m_state = State::HIDDEN;
    float m_timer = 0;
    float m_duration = 0;
    Callback<> m_callback;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Graphic> m_overlay;
};

} // namespace rummage
