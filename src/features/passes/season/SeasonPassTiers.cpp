// The season pass's tokens and tiers, which the levels won fill, and the secret bonus that a premium pass earns past
// the last tier.
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "features/passes/season/SeasonPassManager.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/passes/ProfilePasses.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace rummage {
namespace {

constexpr std::string_view BONUS_CHEST_TABLE = "seasonPassPrizeBonusChest";

} // namespace

// Tokens and tiers

int SeasonPassManager::LevelCompletionTokens() const
{
    return isPassActive() ? m_properties.levelCompletionTokens() : 0;
}

// Tokens that arrive while the pass is locked or not active are dropped, not kept for later. Both
// sums are made in 64 bits and clamped, so a large amount stops at the limit of int instead of
// wrapping round.
void SeasonPassManager::AddTokens(int amount)
{
    if (!isUnlocked() || !isPassActive())
        return;
    ProfileSeasonPass& saved = entry();
    m_tokensCollectedNow = ClampToInt(int64_t{m_tokensCollectedNow} + amount);
    Grant([&] {
        saved.tokensReceived = ClampToInt(int64_t{saved.tokensReceived} + amount);
        // Runs after the tokens are added, so the checks see the new total. With 1000 tokens in
        // the tiers and 100 to a chest, 1250 received means two chests done and number 3 being
        // earned. The maximum keeps the number from going back.
        if (HasPremiumPass() && IsRegularTiersCompleted() && SecretBonusTokens() > 0)
            saved.currentSecretBonusNumber
                = std::max(saved.currentSecretBonusNumber, GetCompletedSecretBonusesCount() + 1);
    });
}

int SeasonPassManager::GetAndResetCollectedNowTokens()
{
    // Reading empties the counter, so a second call before new tokens arrive gives 0.
    return std::exchange(m_tokensCollectedNow, 0);
}

void SeasonPassManager::OnLevelVictory(Level&)
{
    if (const int tokens = LevelCompletionTokens(); tokens > 0)
        AddTokens(tokens);
}

// Gives -1 while locked and, once all tiers are done, one past the last index. Anyone who indexes
// with it has to allow for both ends.
int SeasonPassManager::CurrentTierIndex() const
{
    return isUnlocked() ? GetCompletedTierCount() : -1;
}

// Walks the running sum of costs until it exceeds the tokens received. With costs 10, 20, 30 and
// 30 received, the sums are 10, 30 and 60, so the answer is 2: reaching a sum exactly completes
// its tier.
int SeasonPassManager::GetCompletedTierCount() const
{
    const auto& costs = m_properties.tierTokens();
    const int tiers = std::min(TIERS_AMOUNT, Count(costs));
    int64_t sum = 0;
    for (int tier = 0; tier < tiers; ++tier) {
        sum += costs[tier];
        if (sum > entry().tokensReceived)
            return tier;
    }
    return tiers;
}

int SeasonPassManager::TotalTokensInPass() const
{
    int64_t sum = 0;
    for (const int cost : m_properties.tierTokens())
        sum += cost;
    return ClampToInt(sum);
}

bool SeasonPassManager::IsRegularTiersCompleted() const
{
    return entry().tokensReceived >= TotalTokensInPass();
}

// The sum of the costs before the tier: index 0 gives 0, and an index past the end gives the whole
// total.
int SeasonPassManager::GetTokensAtTierStart(int tierIndex) const
{
    const auto& costs = m_properties.tierTokens();
    int64_t sum = 0;
    for (int tier = 0; tier < std::min(tierIndex, Count(costs)); ++tier)
        sum += costs[tier];
    return ClampToInt(sum);
}

// Differs from GetCompletedTierCount at the end: once the tokens cover every cost it stays on the
// last index rather than one past it, so that the last bar can still be filled.
int SeasonPassManager::GetTierIndexForTokens(int tokens) const
{
    const auto& costs = m_properties.tierTokens();
    int64_t sum = 0;
    for (int tier = 0; tier < Count(costs); ++tier) {
        sum += costs[tier];
        if (sum > tokens)
            return tier;
    }
    return Count(costs) - 1;
}

int SeasonPassManager::GetTokensForTier(int tierIndex) const
{
    const auto& costs = m_properties.tierTokens();
    return costs.empty() ? 0 : AtClamped(costs, tierIndex);
}

int SeasonPassManager::TokensReceivedInCurrentTier() const
{
    if (!isUnlocked() || IsRegularTiersCompleted())
        return 0;
    return entry().tokensReceived - GetTokensAtTierStart(CurrentTierIndex());
}

float SeasonPassManager::ProgressInCurrentTier() const
{
    // The index check covers a cost table that has no entry for the current tier. With costs 10,
    // 20, 30 and 25 received, tier 1 holds 15 of 20, which is 0.75.
    if (!isUnlocked() || IsRegularTiersCompleted() || !HasIndex(m_properties.tierTokens(), CurrentTierIndex()))
        return 0;
    return Divide(float(TokensReceivedInCurrentTier()), float(GetTokensForTier(CurrentTierIndex())));
}

// Cuts the stretch from the last shown count to the present one into one fill per tier, then per
// chest. With costs 10, 20, 30, going from 5 to 20 gives tier 0 from 0.5 to 1, then tier 1 from 0
// to 0.5.
std::vector<SeasonPassManager::ProgressFillStep> SeasonPassManager::GetProgressFillSteps() const
{
    std::vector<ProgressFillStep> steps;
    const int from = entry().lastProgressShown;
    const int to = entry().tokensReceived;
    if (from >= to)
        return steps;
    const int total = TotalTokensInPass();
    const int firstTier = GetTierIndexForTokens(from);
    const int lastTier = GetTierIndexForTokens(to);
    bool reachesBonus = false;
    for (int tier = firstTier; tier <= lastTier; ++tier) {
        const auto at = float(GetTokensAtTierStart(tier));
        const auto cost = float(GetTokensForTier(tier));
        // Only the first tier can begin partly filled. If the last tier was already full when last
        // shown, start is 1 or more and the checks below leave it out instead of playing it again.
        const float start = tier == firstTier ? Divide(float(from) - at, cost) : 0.f;
        if (tier < lastTier) {
            if (start < 1)
                steps.push_back({tier, start, 1});
        } else if (tier >= TIERS_AMOUNT - 1 && to >= total) {
            if (start < 1)
                steps.push_back({tier, start, 1});
            reachesBonus = true;
        } else if (const float end = Divide(float(to) - at, cost); end <= 0) {
            // The count stopped exactly where this tier begins, so an empty step is added to move
            // the bar on to it.
            steps.push_back({tier, 0, 0});
        } else if (start < end) {
            steps.push_back({tier, start, end});
        }
    }
    const int bonus = SecretBonusTokens();
    if (!reachesBonus || !HasPremiumPass() || to <= total || bonus <= 0)
        return steps;
    // From here the counts are tokens past the last tier. With 100 to a chest, going from 50 to
    // 230 gives three steps: 0.5 to 1, 0 to 1, and 0 to 0.3.
    const int past = std::max(0, from - total);
    const int reached = to - total;
    const int firstChest = past / bonus;
    // Less one, so that a chest filled exactly ends at 1 instead of opening an empty one: 200
    // reached gives chest 1, filled to 1.
    const int lastChest = (reached - 1) / bonus;
    for (int chest = firstChest; chest <= lastChest; ++chest) {
        const float start = chest == firstChest ? float(past - bonus * chest) / float(bonus) : 0.f;
        const float end = chest < lastChest ? 1.f : float(reached - bonus * lastChest) / float(bonus);
        if (start < end)
            steps.push_back({SECRET_BONUS_TIER, start, end});
    }
    return steps;
}

// To be called once the steps have been taken, since GetProgressFillSteps gives nothing afterwards
// until more tokens arrive.
void SeasonPassManager::UpdateLastProgressShown()
{
    entry().lastProgressShown = entry().tokensReceived;
    Profile::Save();
}

// Secret bonus

int SeasonPassManager::GetCompletedSecretBonusesCount() const
{
    const int total = TotalTokensInPass();
    // The first test also guards the division below. Whole chests only: 250 tokens past the tiers
    // at 100 each count as 2.
    if (SecretBonusTokens() <= 0 || entry().tokensReceived <= total)
        return 0;
    return (entry().tokensReceived - total) / SecretBonusTokens();
}

int SeasonPassManager::GetUnclaimedSecretBonusesCount() const
{
    return std::max(0, GetCompletedSecretBonusesCount() - entry().claimedSecretBonusesCount);
}

bool SeasonPassManager::CanClaimCurrentSecretBonus() const
{
    return IsSecretBonusActive() && HasPremiumPass() && GetUnclaimedSecretBonusesCount() > 0;
}

int SeasonPassManager::GetSecretBonusTokensInCurrentStep() const
{
    if (!isUnlocked() || SecretBonusTokens() <= 0 || !IsSecretBonusActive())
        return 0;
    // Before the tiers are done the difference is negative, and the maximum turns that into 0.
    return std::max(0, Remainder(entry().tokensReceived - TotalTokensInPass(), SecretBonusTokens()));
}

float SeasonPassManager::GetSecretBonusProgressInCurrentStep() const
{
    if (!isUnlocked() || SecretBonusTokens() <= 0 || !IsSecretBonusActive())
        return 0;
    return float(GetSecretBonusTokensInCurrentStep()) / float(SecretBonusTokens());
}

std::vector<Reward> SeasonPassManager::GetSecretBonusRewards() const
{
    return RewardManager::instance().GetRewards(BONUS_CHEST_TABLE);
}

std::vector<Reward> SeasonPassManager::GetScaledSecretBonusRewards(int& unclaimedCount) const
{
    // The count goes back to the caller so that the claim can book the same number of chests that
    // scaled the amounts. Three unclaimed chests turn a reward of 5 into 15.
    unclaimedCount = GetUnclaimedSecretBonusesCount();
    std::vector<Reward> rewards = GetSecretBonusRewards();
    for (Reward& reward : rewards)
        reward.amount = ClampToInt(int64_t{reward.amount} * unclaimedCount);
    return rewards;
}

void SeasonPassManager::ClaimSecretBonuses(int count, const std::vector<Reward>& rewards)
{
    // Named by the chest being earned, which the claim leaves as it is.
    const Json parameters
        = Json::Object({{"challengeAction", fmt::format("SecretBonus{}", entry().currentSecretBonusNumber)}});
    // Raised before the rewards are claimed, so these chests no longer count as unclaimed by then.
    // The count is taken as given and should be the one that scaled the rewards.
    entry().claimedSecretBonusesCount += count;
    if (rewards.empty())
        Profile::Save();
    else
        RewardManager::instance().Claim(rewards, std::string(REWARD_NAME), parameters);
}

} // namespace rummage
