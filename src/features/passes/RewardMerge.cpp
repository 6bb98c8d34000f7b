/*
 * Adds up amounts of the same type, using a linear search of the result for each reward.
 */
#include "features/passes/RewardMerge.h"

#include <algorithm>

namespace rummage {

std::vector<Reward> MergeByType(const std::vector<Reward>& rewards)
{
    std::vector<Reward> merged;
    for (const Reward& reward : rewards) {
        // Amounts 5, 3 and 2 of types A, B and A become A 7, B 3.
        const auto same = std::ranges::find(merged, reward.type, &Reward::type);
        if (same == merged.end())
            merged.emplace_back(reward.type, reward.amount);
        else
            same->amount += reward.amount;
    }
    return merged;
}

} // namespace rummage
