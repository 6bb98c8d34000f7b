// Rewards gathered from many tiers, shown and granted as one line a kind.
#pragma once

#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

/// One reward a type, in the order in which the types first appear, each with the sum of its amounts.
std::vector<Reward> MergeByType(const std::vector<Reward>& rewards);

} // namespace rummage
