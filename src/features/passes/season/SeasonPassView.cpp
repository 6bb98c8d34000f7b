/*
 * Adapts SeasonPassManager to the view that the shared pass screen reads, so that the screen need
 * not know the season's own types. Nearly all calls pass straight through and hold no state here.
 * The exceptions reshape a value: optional rewards become lists, fill steps change type, and the
 * tier and running state are adjusted for the screen.
 */
#include "features/passes/season/SeasonPassView.h"

#include "features/passes/season/SeasonPassManager.h"

#include <algorithm>

namespace rummage {
namespace {

// A tier has at most one reward on each side; none becomes an empty list.
std::vector<Reward> ListOf(const std::optional<Reward>& reward)
{
    return reward ? std::vector<Reward>{*reward} : std::vector<Reward>{};
}

} // namespace

SeasonPassView::SeasonPassView() : m_pass(SeasonPassManager::instance()) { }

int SeasonPassView::tierCount() const
{
    return SeasonPassManager::TIERS_AMOUNT;
}

int SeasonPassView::currentTier() const
{
    // The manager says -1 while the pass is locked; the screen gets tier 0 instead. After the last
    // tier the value is still one past the end.
    return std::max(m_pass.CurrentTierIndex(), 0);
}

int SeasonPassView::goalOf(int tier) const
{
    return m_pass.GetTokensForTier(tier);
}

int SeasonPassView::countInCurrentTier() const
{
    return m_pass.TokensReceivedInCurrentTier();
}

float SeasonPassView::progressInCurrentTier() const
{
    return m_pass.ProgressInCurrentTier();
}

bool SeasonPassView::isCompleted() const
{
    return m_pass.IsRegularTiersCompleted();
}

std::vector<PassFillStep> SeasonPassView::fillSteps() const
{
    // Order is kept, and steps of the secret bonus come along under their special tier index.
    std::vector<PassFillStep> steps;
    for (const SeasonPassManager::ProgressFillStep& step : m_pass.GetProgressFillSteps())
        steps.push_back({step.tierIndex, step.startFill, step.endFill});
    return steps;
}

void SeasonPassView::RecordProgressShown()
{
    m_pass.UpdateLastProgressShown();
    // Cleared together with the record, so the progress just shown is no longer flagged as new.
    m_pass.isProgressChanged = false;
}

TimeSpan SeasonPassView::timeLeft() const
{
    return m_pass.timeRemaining();
}

bool SeasonPassView::isRunning() const
{
    // Being offline counts as running, so losing the connection does not make the pass look ended.
    return m_pass.isPassActive() || m_pass.status() == SeasonPassStatus::OFFLINE;
}

bool SeasonPassView::hasPremiumPass() const
{
    return m_pass.HasPremiumPass();
}

bool SeasonPassView::hasRewardsPending() const
{
    return m_pass.hasRewardsPending();
}

std::vector<Reward> SeasonPassView::freeRewards(int tier) const
{
    return ListOf(m_pass.FreeReward(tier));
}

std::vector<Reward> SeasonPassView::premiumRewards(int tier) const
{
    return ListOf(m_pass.PremiumReward(tier));
}

bool SeasonPassView::isFreeClaimed(int tier) const
{
    return m_pass.IsFreeClaimed(tier);
}

bool SeasonPassView::isPremiumClaimed(int tier) const
{
    return m_pass.IsPremiumClaimed(tier);
}

bool SeasonPassView::ClaimFree(int tier)
{
    return m_pass.ClaimFree(tier);
}

bool SeasonPassView::ClaimPremium(int tier)
{
    return m_pass.ClaimPremium(tier);
}

void SeasonPassView::MarkPerksClaimed()
{
    m_pass.MarkPerksClaimed();
}

} // namespace rummage
