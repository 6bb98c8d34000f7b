/*
 * Shows the progress bar towards the current reward tier and the reward at its end. SetAmount
 * fixes the segment of the bar, and ShowFill draws a value within it, either at once or frame by
 * frame through AnimateProgress. UpdateReward fills the reward slot, and when all is bought and
 * paid it replaces both the slot and the bar with the completed look. The manager's properties
 * have to be loaded before the bar is refreshed.
 */
#include "features/events/pictures/decoration/DecorationExpansionEventProgressElement.h"

#include "app/strings/StringManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/RewardElement.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Graphic.h"
#include "engine/values/Checked.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

using Manager = DecorationExpansionEventManager;

Manager& decoration()
{
    return Manager::instance();
}

} // namespace

void DecorationExpansionEventProgressElement::Init()
{
    m_progressFill = Bind<Graphic>("ProgressFill");
    m_itemsAmountText = Bind<Text>("ProgressText");
    m_rewardElement = Bind<RewardElement>("RewardElement");
    m_chestIcon = Bind("ChestIcon");
    m_completeIcon = Bind("CompleteIcon");
    m_rewardFeedback = RewardReceiveFeedback::Create(*Bind("RewardContainer"));
    m_animator = object().Get<Animator>();
    // The slot changes only when the animation raises "rewardSwap", so the old reward stays
    // visible until then.
    m_animator->OnStringEvent.Subscribe(this, [this](const std::string& name) {
        if (name == "rewardSwap")
            UpdateReward();
    });
}

// Shows the progress inside one tier rather than the whole count. With targets 4 and 9, tier 2
// runs from 5 to 9: 7 bought gives 2 of 5, and 10 bought fills it with 5 of 5. The tier comes from
// the manager's own count, not from `bought`.
void DecorationExpansionEventProgressElement::SetAmount(int bought)
{
    constexpr int ALL = Manager::MAX_STEPS * Manager::MAX_COLOR_BUTTON_COUNT;
    bought = std::min(bought, ALL);
    const int tier = decoration().GetCurrentTier();
    const auto& tiers = decoration().properties()->targets;
    int start = 0;
    int end = ALL;
    if (tier >= 1 && tier <= static_cast<int>(tiers.size())) {
        start = tier == 1 ? 0 : tiers[static_cast<size_t>(tier - 2)].target + 1;
        end = tiers[static_cast<size_t>(tier - 1)].target;
    }
    m_currentAmount = static_cast<float>(bought - start);
    m_totalAmount = static_cast<float>(end - start + 1);
    ShowFill(m_currentAmount);
}

void DecorationExpansionEventProgressElement::ShowFill(float value)
{
    m_progressFill->setFillAmount(Clamp01(Divide(value, m_totalAmount)));
    // Whole numbers only, so while the bar moves a value of 2.7 out of 5 reads "2/5".
    m_itemsAmountText->setText(fmt::format("{}/{}", TruncateToInt(value), TruncateToInt(m_totalAmount)));
}

void DecorationExpansionEventProgressElement::UpdateProgressAmount()
{
    SetAmount(decoration().GetBoughtDecorationsCount());
}

void DecorationExpansionEventProgressElement::UpdateReward()
{
    const int tier = decoration().GetCurrentTier();
    const std::vector<Reward> rewards = decoration().GetRewards(tier);
    // The final tier shows a chest in place of a single reward; the other tiers show the first
    // reward of their list.
    const bool isChest = tier == Manager::MAX_STEPS;
    m_chestIcon->setActive(isChest);
    m_rewardElement->object().setActive(!isChest && !rewards.empty());
    if (!isChest && !rewards.empty())
        m_rewardElement->Init(rewards.front());
    // Both are needed: the last tier paid and no colour left to buy.
    const bool completed = Manager::entry().claimedReward == Manager::MAX_STEPS && !decoration().IsAnyStepAvailable();
    // The slot of the reward, empty then, marks the scene as done.
    m_completeIcon->setActive(completed);
    if (completed) {
        m_progressFill->setFillAmount(1);
        m_itemsAmountText->setText(StringManager::GetString("decorationEventProgressCompleted"));
        m_chestIcon->setActive(false);
        m_rewardElement->object().setActive(false);
    }
}

void DecorationExpansionEventProgressElement::Refresh()
{
    // The bar goes first, because UpdateReward overwrites its fill and text once the event is
    // completed.
    UpdateProgressAmount();
    UpdateReward();
}

// Moves evenly from start to end over BAR_FILLS_DURATION and then holds the end value. Both values
// are amounts within the segment last set by SetAmount: from 1 to 2, half of the time gives 1.5.
void DecorationExpansionEventProgressElement::AnimateProgress(float startValue, float endValue, float time)
{
    ShowFill(startValue + (endValue - startValue) * Clamp01(Divide(time, BAR_FILLS_DURATION)));
}

void DecorationExpansionEventProgressElement::AnimateClaimReward(const std::vector<Reward>& rewards)
{
    // Only a show: the screen grants the tier once the swap is over.
    m_rewardFeedback->Animate(rewards, {}, {}, 0.5f, 1, std::string(REWARD_SOURCE));
    m_animator->Play("Reward");
}

} // namespace rummage
