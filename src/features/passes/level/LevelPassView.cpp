/*
 * Translates the shared PassView interface into calls on LevelPassManager, so that the common pass
 * windows can work without knowing the manager. The view stores no progress or claims of its own:
 * queries read the manager's present state, and claims and the record of shown progress are passed
 * on to it.
 */
#include "features/passes/level/LevelPassView.h"

#include "features/passes/level/LevelPassManager.h"

#include <algorithm>

namespace rummage {

LevelPassView::LevelPassView() : m_pass(LevelPassManager::instance()) { }

int LevelPassView::tierCount() const
{
    return LevelPassManager::TIERS_AMOUNT;
}

int LevelPassView::currentTier() const
{
    // The manager's index can be negative; callers of the view get tier 0 then, so they may use
    // the result as an index.
    return std::max(m_pass.CurrentTierIndex(), 0);
}

int LevelPassView::goalOf(int) const
{
    // Every tier takes the same number of levels, so the argument is ignored.
    return LevelPassManager::LEVELS_PER_TIER;
}

int LevelPassView::countInCurrentTier() const
{
    return m_pass.LevelsOpenedInCurrentTier();
}

float LevelPassView::progressInCurrentTier() const
{
    return m_pass.ProgressInCurrentTier();
}

bool LevelPassView::isCompleted() const
{
    return m_pass.IsPassCompleted();
}

std::vector<PassFillStep> LevelPassView::fillSteps() const
{
    std::vector<PassFillStep> steps;
    // The steps are copied field by field into the shared PassFillStep type, in the manager's
    // order.
    for (const LevelPassManager::ProgressFillStep& step : m_pass.GetProgressFillSteps())
        steps.push_back({step.tierIndex, step.startFill, step.endFill});
    return steps;
}

void LevelPassView::RecordProgressShown()
{
    m_pass.UpdateLastLevelProgressShown();
    // Cleared along with the record above, so that the progress just shown no longer counts as
    // changed.
    m_pass.isProgressChanged = false;
}

TimeSpan LevelPassView::timeLeft() const
{
    return m_pass.timeRemaining();
}

bool LevelPassView::isRunning() const
{
    // An offline pass still counts as running. The last chance does not, although timeLeft() can
    // still return its remaining time.
    return m_pass.status() == LevelPassStatus::ACTIVE || m_pass.status() == LevelPassStatus::OFFLINE;
}

bool LevelPassView::hasPremiumPass() const
{
    return m_pass.HasPremiumPass();
}

bool LevelPassView::hasRewardsPending() const
{
    return m_pass.hasRewardsPending();
}

bool LevelPassView::hasFreeSide(int tier) const
{
    return LevelPassManager::HasFreeSide(tier);
}

std::vector<Reward> LevelPassView::freeRewards(int tier) const
{
    return m_pass.FreeRewards(tier);
}

std::vector<Reward> LevelPassView::premiumRewards(int tier) const
{
    return m_pass.PremiumRewards(tier);
}

bool LevelPassView::isFreeClaimed(int tier) const
{
    return m_pass.IsFreeClaimed(tier);
}

bool LevelPassView::isPremiumClaimed(int tier) const
{
    return m_pass.IsPremiumClaimed(tier);
}

bool LevelPassView::ClaimFree(int tier)
{
    return m_pass.ClaimFree(tier);
}

bool LevelPassView::ClaimPremium(int tier)
{
    return m_pass.ClaimPremium(tier);
}

bool LevelPassView::isOfferLastChance() const
{
    return m_pass.status() == LevelPassStatus::LAST_CHANCE;
}

} // namespace rummage
