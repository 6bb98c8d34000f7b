// The change of the team's league after a weekly roll, played over the home tab: up, the same, or down. A tap skips to
// the final pose once the animation allows it, and a further tap, or one after the claim point, fades it out.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace rummage {

class Animator;
class CanvasGroup;

class TeamsLeaguesUpdateOverlay : public Component {
public:
    enum class State { HIDDEN, ANIMATING_IN, ANIMATING_IDLE, ANIMATING_OUT };

    static constexpr float OUT_ANIMATION_TIME = 0.5f;

    void Init();
    void Animate(int fromLeague, int toLeague, Callback<> endCallback = {});
    bool IsShowing() const { return m_state != State::HIDDEN; }
    State state() const { return m_state; }

private:
    void Update() override;
    void SetState(State state);
    void SetAnimation();
    void OnButtonClicked();
    void OnAnimatorEvent(const std::string& event);
    void End();
    std::string_view Case() const;

    State m_state = State::HIDDEN;
    float m_timer = 0;
    int m_fromLeague = 0;
    int m_toLeague = 0;
    Ref<Animator> m_mainAnimator;
    Ref<CanvasGroup> m_canvasGroup;
    Callback<> m_endCallback;
    bool m_readyToClaim = false;
    bool m_readyToSkip = false;
    bool m_isInAnimationStarted = false;
};

} // namespace rummage
