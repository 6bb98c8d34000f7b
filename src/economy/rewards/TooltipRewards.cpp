/*
 * Fills prepared places in a tooltip, adjusts its rows and plus signs to the number of rewards,
 * and drives an animator with the states Hidden, Toast and Open. Animate and KeepOpen both go
 * through Stop first, which cancels a waiting start, so an earlier delay cannot play over the new
 * state.
 */
#include "economy/rewards/TooltipRewards.h"

#include "economy/rewards/RewardElement.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"

namespace rummage {
namespace {

/// For each plus sign of two rows, the number of the reward on its right. The rows hold 1 2 5 7 and 3 4 6 8.
constexpr int REWARD_AFTER_PLUS[] = {2, 5, 7, 4, 6, 8};

} // namespace

void TooltipRewards::Init(const std::vector<Reward>& rewards)
{
    const int count = RewardElement::FillAll(object(), "RewardElement{0}", MAX_REWADS, rewards);
    const Ref<Object> bottomRow = Find("RewardsBottomFour");
    // The bottom row begins with reward 3, so it is needed from three rewards on.
    if (bottomRow)
        bottomRow->setActive(count > 2);
    ShowPlusSigns(count, static_cast<bool>(bottomRow));
}

void TooltipRewards::Init(const std::vector<Reward>& rewards, const std::string& titleText)
{
    SetTitleText(titleText);
    Init(rewards);
}

void TooltipRewards::SetTitleText(const std::string& titleText)
{
    if (const auto label = Find<Text>("TooltipText")) {
        label->setText(titleText);
        label->setActive(!titleText.empty());
    }
}

void TooltipRewards::Animate()
{
    Stop();
    if (m_initialDelay > 0)
        m_delay = AfterUnscaled(m_initialDelay, [this] { m_toast->Play("Toast"); });
    else
        m_toast->Play("Toast");
}

void TooltipRewards::KeepOpen()
{
    Stop();
    m_toast->Play("Open");
}

void TooltipRewards::Stop()
{
    StopCoroutine(m_delay);
    if (m_toast)
        m_toast->Play("Hidden");
}

bool TooltipRewards::isPlaying() const
{
    // Waiting for the initial delay counts as playing.
    return m_delay || m_toast->IsPlaying("Toast") || m_toast->IsIn("Open");
}

void TooltipRewards::OnCreate()
{
    m_toast = object().Get<Animator>();
}

void TooltipRewards::ShowPlusSigns(int rewardCount, bool hasTwoRows)
{
    int position = 0;
    for (int number = 1; number < MAX_REWADS; ++number) {
        const Ref<Object> plus = Find(Format("PlusIcon{0}", number));
        if (!plus)
            continue;
        // Five rewards show the signs before 2, 5 and 4 and hide those before 7, 6 and 8; the
        // index check hides signs beyond the sixth.
        if (hasTwoRows)
            plus->setActive(HasIndex(REWARD_AFTER_PLUS, position) && REWARD_AFTER_PLUS[position] <= rewardCount);
        else
            plus->setActive(position < rewardCount - 1);
        // Counts only the signs that were found, so a missing number does not use up an entry.
        ++position;
    }
}

} // namespace rummage
