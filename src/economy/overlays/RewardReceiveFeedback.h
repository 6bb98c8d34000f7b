// Rewards that pop up at a point, float away and are gone: the light way to show what was just received.
// It grants nothing, except that a feature keeps each unit of a reward that it shows in its own place for later.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Animator;

class RewardReceiveFeedback : public Component {
public:
    static constexpr int MAX_REWARDS = 8;
    static constexpr std::string_view PREFAB_PATH = "RewardReceiveFeedback";

    /// Makes a hidden one at the centre of `parent`.
    static Ref<RewardReceiveFeedback> Create(Object& parent);

    /// `earlierCallback` runs when that fraction of the animation has played. `rewardSource` goes with what a
    /// feature keeps.
    void Animate(const std::vector<Reward>& rewards, Callback<> endCallback = {}, Callback<> earlierCallback = {},
        float normalizedTimeToBackEarlier = 0.5f, float animationSpeed = 1, const std::string& rewardSource = {});
    /// False from the earlier callback on, although it still plays.
    bool isAnimating() const { return isActive() && !m_forceNotAnimating; }
    /// Ends it at once, with its end callback.
    void Stop();

private:
    void OnCreate() override;
    void Update() override;
    void EndAnimation();

    bool m_forceNotAnimating = false;
    float m_normalizedTimeToBackEarlier = 0;
    Ref<Animator> m_mainAnimator;
    Callback<> m_endCallback;
    Callback<> m_earlierAnimationCallback;
};

} // namespace rummage
