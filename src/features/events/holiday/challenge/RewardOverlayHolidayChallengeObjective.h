// The challenge screen's overlay of a step's prize: the present comes in, opens at a tap, and a last tap takes the
// two rewards. The grant and the step's mark reach the save together; leaving the game while it shows takes them too.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/values/Json.h"
#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

class Animator;
class CanvasGroup;

class RewardOverlayHolidayChallengeObjective : public Component {
public:
    enum class State { HIDDEN, ANIMATING_IN, ANIMATING_IDLE, ANIMATING_REWARDS, ANIMATING_OUT };

    static constexpr float OUT_ANIMATION_TIME = 0.2f;

    /// Once.
    void Init();
    /// Shows the current step's prize, dressed for `challengeId`; `endCallback` follows once it has gone.
    void Animate(const std::string& challengeId, Callback<> endCallback, Json addedParameters);
    State state() const { return m_state; }

private:
    void Update() override;
    void SetState(State state);
    void OnTap();
    void OnClipEvent(const std::string& event);
    void ClaimAndEnd();

    State m_state = State::HIDDEN;
    /// Unscaled seconds in the state.
    float m_timer = 0;
    bool m_readyToClaim = false;
    bool m_readyToContinue = false;
    std::string m_challengeId;
    std::vector<Reward> m_currRewards;
    Callback<> m_endCallback;
    Json m_addedParameters;
    Ref<Animator> m_mainAnimator;
    Ref<CanvasGroup> m_canvasGroup;
};

} // namespace rummage
