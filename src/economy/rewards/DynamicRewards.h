// Lays out an offer's contents: its coins on a line of their own, and up to six other rewards.
// The piece <DynamicRewards size="700 260"/> is such a panel.
#pragma once

#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

class Object;

namespace DynamicRewards {

inline constexpr int DYNAMIC_MAX_UI_ITEMS = 6;

/// Shows the one group "Rewards0" to "Rewards6" under `panel` that has a place for each reward but the coins.
void Update(Object& panel, const std::vector<Reward>& rewards);

} // namespace DynamicRewards

} // namespace rummage
