/*
 * Draws the bar of the tier in progress and runs the coroutine that catches it up with what was
 * bought. Animate starts Run, which loops while HasAnimation holds: it eases the bar to the new
 * amount, tells the event manager that this was shown, and hands a full tier to the callback given
 * to Init, waiting until that reports back. The amounts, goals and tiers are read afresh from the
 * manager, so the bar itself keeps only the two flags m_isAnimating and m_isPaying.
 */
#include "features/events/pictures/coloring/ColoringPageChallengeProgress.h"

#include "app/strings/StringManager.h"
#include "base/Easing.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

ColoringPageEventManager& coloring()
{
    return ColoringPageEventManager::instance();
}

} // namespace

// Must run before the other methods, which use the bound children without checks; only the amount
// text may be missing.
void ColoringPageChallengeProgress::Init(TierCompletion progressBarFull)
{
    m_progressBarFull = std::move(progressBarFull);
    m_progressFill = Bind<Graphic>("ProgressFill");
    m_itemsAmountText = Find<Text>("ProgressFillText");
    m_rewardElement = Bind<RewardElement>("RewardElement");
    m_chestIcon = Bind("ChestIcon");
    m_completeIcon = Bind("CompleteIcon");
}

void ColoringPageChallengeProgress::setAmount(float amount)
{
    const int goal = coloring().tierGoal();
    amount = std::min(amount, static_cast<float>(goal));
    // An amount of 7.6 with a goal of 10 fills 0.76 of the bar and reads "7/10", as the text drops
    // the fraction. The test for a goal of 0 also avoids dividing by it.
    m_progressFill->setFillAmount(goal > 0 ? amount / static_cast<float>(goal) : 1);
    if (m_itemsAmountText)
        m_itemsAmountText->setText(fmt::format("{}/{}", static_cast<int>(amount), goal));
}

void ColoringPageChallengeProgress::UpdateProgressAmount()
{
    setAmount(static_cast<float>(coloring().GetProgressAmount()));
}

void ColoringPageChallengeProgress::Refresh()
{
    UpdateProgressAmount();
    const bool isLast = coloring().IsOnLastTier();
    m_chestIcon->setActive(isLast);
    // Undoes the mark that Completed sets, so a Refresh after Completed would hide it again.
    m_completeIcon->setActive(false);
    const std::vector<Reward> rewards = RewardManager::instance().GetRewards(coloring().reward());
    m_rewardElement->object().setActive(!isLast && !rewards.empty());
    // Only the first reward is shown, even if the tier gives several.
    if (!isLast && !rewards.empty())
        m_rewardElement->Init(rewards.front());
}

void ColoringPageChallengeProgress::Completed()
{
    if (m_itemsAmountText)
        m_itemsAmountText->setText(StringManager::GetString("challengeProgressCompleted"));
    m_progressFill->setFillAmount(1);
    m_rewardElement->object().setActive(false);
    m_chestIcon->setActive(false);
    // The slot of the reward, empty now, marks the page's tiers as done.
    m_completeIcon->setActive(true);
}

void ColoringPageChallengeProgress::PlayRewardSwap()
{
    if (Animator* animator = object().Get<Animator>())
        animator->Play("Reward");
}

bool ColoringPageChallengeProgress::HasAnimation() const
{
    return coloring().colorsBought() >= 1 || (coloring().IsTierFull() && !coloring().ReachedFinalTier());
}

void ColoringPageChallengeProgress::Animate()
{
    if (!coloring().IsFeatureActive()) {
        coloring().TryEndCurrentEvent();
        return;
    }
    // The flag keeps a second call from starting another coroutine that would move the same bar.
    if (!coloring().IsFeatureDone() && !m_isAnimating)
        StartCoroutine(Run());
}

Coroutine ColoringPageChallengeProgress::Run()
{
    m_isAnimating = true;
    while (HasAnimation()) {
        if (coloring().colorsBought() >= 1) {
            const float from = static_cast<float>(std::max(0, coloring().tierItemsCollectedBeforeLevel()));
            // Anything beyond the goal is cut off: 13 collected toward a goal of 10 fills only to
            // 10.
            const float to = static_cast<float>(std::clamp(coloring().tierItemsCollected(), 0, coloring().tierGoal()));
            for (float t = 0; t < FILL_DURATION; t += Time::deltaTime()) {
                setAmount(Easing::Apply(from, to, t, FILL_DURATION, Easing::IN_CUBIC));
                co_await NextFrame();
            }
            // The last frame of the loop falls short of the full duration, so the exact end value
            // is set here.
            setAmount(to);
            // The loop depends on this call to settle the purchase; while colorsBought stays at 1
            // or more, the same fill plays again.
            coloring().OnLevelItemsCollectedAnimComplete();
        }
        if (coloring().IsTierFull() && !coloring().ReachedFinalTier()) {
            // Set before the callback, which may call `done` at once; set afterwards, it would
            // overwrite that answer and the wait would not end.
            m_isPaying = true;
            m_progressBarFull([bar = Ref<ColoringPageChallengeProgress>(this)] {
                if (bar)
                    bar->m_isPaying = false;
            });
            co_await WaitUntil([this] { return !m_isPaying; });
            // After the final tier the bar is left as it is, since Refresh would hide the mark of
            // completion.
            if (!coloring().ReachedFinalTier())
                Refresh();
        }
    }
    coloring().TryEndCurrentEvent();
    m_isAnimating = false;
}

} // namespace rummage
