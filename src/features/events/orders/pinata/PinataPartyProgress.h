// The pinata party screen's two views of the gifts: the bar toward the next gift, with the candies counted and the
// gift that waits at its end, and the drawer of all twelve gifts, which shows what is claimed, what is being filled and
// what is locked.
#pragma once

#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

class Animator;
class Graphic;
class RewardReceiveFeedback;
class Text;
class TooltipRewards;

class PinataPartyEventProgressElement : public Component {
public:
    void Init();
    /// The candies saved, and the gift that they fill toward.
    void Refresh();
    /// Shows `startValue` moved toward `endValue` by `time` of the half second that the fill takes.
    void AnimateProgress(float startValue, float endValue, float time);
    void ResetFill() { SetAmount(0); }
    /// Plays the claim of `rewards`, which float up from the gift; the clip's "rewardSwap" brings on the next gift.
    void AnimateClaimReward(const std::vector<Reward>& rewards);
    float currentAmount() const { return m_currentAmount; }
    float totalAmount() const { return m_totalAmount; }

private:
    void SetAmount(float amount);
    void ShowReward();
    void OnClipEvent(const std::string& name);

    float m_currentAmount = 0;
    float m_totalAmount = 0;
    Ref<Graphic> m_fill;
    Ref<Text> m_text;
    Ref<Animator> m_animator;
    Ref<RewardReceiveFeedback> m_rewardFeedback;
};

class PinataEventRewardsTrackerElement : public Component {
public:
    enum class State { OPEN, CLOSED };

    /// `onToggled` follows each opening and closing.
    void Init(std::function<void()> onToggled);
    bool isOpen() const { return m_state == State::OPEN; }
    /// Opens it when closed, and closes it when open.
    void OnOpenButtonClicked();
    /// The drawer has slid away.
    void OnOutAnimationCompleted();

private:
    void Update() override;
    void BuildTiers();
    void DrawTier(int tier, bool initialize);
    void OnTierClicked(int tier);
    void StopTooltips();

    State m_state = State::CLOSED;
    bool m_didInitProgressRewards = false;
    std::function<void()> m_onToggled;
    std::vector<Ref<Object>> m_tiers;
    /// The chest's list of what it holds.
    Ref<TooltipRewards> m_chestTooltip;
};

} // namespace rummage
