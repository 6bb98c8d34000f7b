// The decoration screen's bar: the colours bought within the tier worked towards, that tier's reward (or the chest of
// the final tier), the fill during a purchase and the swap to the next reward when a tier is reached.
#pragma once

#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <string_view>
#include <vector>

namespace rummage {

class Animator;
class Graphic;
class RewardElement;
class RewardReceiveFeedback;
class Text;

class DecorationExpansionEventProgressElement : public Component {
public:
    /// Seconds of a fill.
    static constexpr float BAR_FILLS_DURATION = 0.5f;
    /// What the feedback of a reached tier's rewards is shown as coming from.
    static constexpr std::string_view REWARD_SOURCE = "DecorationExpansionEvent";

    /// Binds its children.
    void Init();
    /// Shows a number of colours bought, within the current tier.
    void SetAmount(int bought);
    void UpdateProgressAmount();
    /// The current tier's reward, or the chest; the completed look once everything is bought and paid.
    void UpdateReward();
    void Refresh();
    /// One frame of a fill from `startValue` to `endValue`, `time` seconds in.
    void AnimateProgress(float startValue, float endValue, float time);
    /// The reached tier's rewards pop, and the bar turns to the next tier's reward at the clip's "rewardSwap".
    void AnimateClaimReward(const std::vector<Reward>& rewards);

    /// Colours counted within the current tier.
    float currentAmount() const { return m_currentAmount; }
    /// Colours that the current tier spans.
    float totalAmount() const { return m_totalAmount; }

private:
    void ShowFill(float value);

    Ref<Graphic> m_progressFill;
    Ref<Text> m_itemsAmountText;
    Ref<RewardElement> m_rewardElement;
    Ref<Object> m_chestIcon;
    /// Shown in the reward's slot once every tier is paid.
    Ref<Object> m_completeIcon;
    Ref<RewardReceiveFeedback> m_rewardFeedback;
    Ref<Animator> m_animator;
    float m_currentAmount = 0;
    float m_totalAmount = 1;
};

} // namespace rummage
