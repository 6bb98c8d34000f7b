// How one tier's orders are drawn: their count, a reward for each that keeps the rest of the tier payable, so that
// together they pay its goal exactly, and the fruits that each asks for.
#pragma once

#include "features/events/orders/juicebar/JuiceBarProperties.h"

#include <vector>

namespace rummage::JuiceBarOrders {

/// The tier's orders, shuffled, numbered on from `nextId`.
std::vector<OrderProperties> MakeTier(const JuiceBarTier& tier, const JuiceBarProperties& details, int& nextId);

/// The fruits drawn by rarity until their worth reaches the reward less one coin: none for a reward of 1 or less.
std::vector<FruitAmount> DrawFruits(int reward, const JuiceBarTier& tier, const JuiceBarProperties& details);

} // namespace rummage::JuiceBarOrders
