// One card of the mix-and-match screen: its reward, whether it is picked, and its deal, pick and unpick animations.
// The deal's clip holds an event at which the next card starts its own, so the nine cards are dealt in a ripple.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

namespace rummage {

class Animator;
class RewardElement;

class MixAndMatchSaleCard : public Component {
public:
    /// Numbered as the reports know them.
    enum class State {
        INIT = 0,
        IN_ANIMATION = 1,
        IDLE = 2,
        SELECT_ANIMATION = 3,
        IDLE_SELECTED = 4,
        DESELECT_ANIMATION = 5
    };

    /// Shows `reward`, unpicked, waiting to be dealt.
    void Init(const Reward& reward);
    /// What its deal's event calls: the next card's deal.
    void SetShuffleCallbacks(Callback<> callback) { m_shuffleTriggerCallback = std::move(callback); }
    void PlayInAnimation() { SetState(State::IN_ANIMATION); }
    /// Picks or unpicks it; nothing while it animates.
    void Clicked();

    bool selected() const { return m_selected; }
    bool animating() const { return m_animating; }
    State state() const { return m_state; }
    const Reward& reward() const { return m_reward; }

private:
    void OnStart() override;
    void Update() override;
    void SetState(State state);
    void OnShuffleEvent();
    void BindParts();

    State m_state = State::INIT;
    float m_timer = 0;
    Reward m_reward;
    Ref<RewardElement> m_rewardElement;
    Ref<Animator> m_animator;
    Callback<> m_shuffleTriggerCallback;
    float m_shuffleAnimationTime = 0;
    float m_selectAnimationTime = 0;
    float m_deselectAnimationTime = 0;
    bool m_selected = false;
    bool m_animating = false;
};

} // namespace rummage
