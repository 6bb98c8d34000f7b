// What the cards shuffle's windows share: the ten slots of a run's prizes, and the art that each event names.
#pragma once

#include "profile/records/Reward.h"

#include <string_view>
#include <vector>

namespace rummage {

class Object;

namespace CardsShuffleViews {

/// Every object under `root` of that name, inactive ones included, in tree order.
std::vector<Object*> ObjectsNamed(Object& root, std::string_view name);

/// Slot n of "Reward01" to "Reward10" under `root` shows the n-th prize, crossed out and faded while the run is
/// poisoned; the rest are hidden. "RewardsRow02" shows once the first row is full.
void FillRewardSlots(Object& root, const std::vector<Reward>& rewards, bool crossedOut);

} // namespace CardsShuffleViews
} // namespace rummage
