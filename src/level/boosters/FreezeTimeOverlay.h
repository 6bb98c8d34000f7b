// The frost, snow and wind of a freeze. The piece of the same name goes into the game screen, under the heads-up
// display, and follows the level by itself.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class CanvasGroup;
class SoundEffect;
class VisualEffect;

class FreezeTimeOverlay : public Component {
public:
    enum class State { HIDDEN, APPEARING, VISIBLE, DISAPPEARING };

    State state() const { return m_state; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetState(State state);
    /// At once, with its snow and its sound.
    void Clear();
    void StartSnow();

    State m_state = State::HIDDEN;
    float m_timer = 0;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<VisualEffect> m_visualEffect;
    Ref<SoundEffect> m_soundEffect;
};

} // namespace rummage
