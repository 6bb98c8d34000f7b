// The rewards that an event left unclaimed, handed over in one overlay: one reward of each kind.
#pragma once

#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

/// One reward for each type, in the order in which the types first come, holding the sum of their amounts and the
/// weight of the first. A reward that is merged loses its metadata, so frames are not merged through this.
std::vector<Reward> MergeByType(const std::vector<Reward>& rewards);

} // namespace rummage
