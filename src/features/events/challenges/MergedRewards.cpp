/*
 * Folds a list of rewards into one entry per type by a linear search of the result so far.
 */
#include "features/events/challenges/MergedRewards.h"

#include "engine/values/Checked.h"

#include <algorithm>

namespace rummage {

std::vector<Reward> MergeByType(const std::vector<Reward>& rewards)
{
    std::vector<Reward> merged;
    for (const Reward& reward : rewards) {
        const auto same = std::ranges::find(merged, reward.type, &Reward::type);
        // Added in 64 bits and then clamped, so two amounts of 2,000,000,000 cannot overflow an
        // int.
        if (same == merged.end())
            merged.push_back(reward);
        else
            *same = Reward(same->type, ClampToInt(int64_t{same->amount} + reward.amount), same->weight);
    }
    return merged;
}

} // namespace rummage
