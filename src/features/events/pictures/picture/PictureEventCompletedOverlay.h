// The overlay that the picture's screen plays once every tier and chest of the event has been taken: the finished
// picture, and when the next one comes. A tap, the back key or a pause sends it away; then the screen goes on.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace rummage {

class Animator;
class SoundEffect;

class PictureEventCompletedOverlay : public Component {
public:
    enum class State { HIDDEN = 0, ANIMATING = 1, ANIMATING_OUT = 2 };

    void Init();
    void Animate(Callback<> onFinished);
    /// At once when `forceNoAnimation`, else by its "Out".
    void ClaimAndEnd(bool forceNoAnimation);
    State state() const { return m_state; }

private:
    void Update() override;
    void SetState(State state);
    void OnClipEvent(const std::string& event);

    State m_state = State::HIDDEN;
    Ref<Animator> m_animator;
    Callback<> m_callback;
    Ref<SoundEffect> m_idle;
};

} // namespace rummage
