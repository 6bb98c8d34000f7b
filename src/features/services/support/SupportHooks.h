// What a compensation code asks of the features that own what it gives: the support desk cannot see them. Each runs
// inside the one save that spends the code.
#pragma once

#include "base/SlotList.h"

namespace rummage::SupportHooks {

/// Grants a pass's premium side as buying it does. The code's amount picks the slot by its place: 0 the season pass,
/// 1 the level pass. A code for an empty slot is refused.
inline SlotList<void()> premiumPasses{"SupportHooks::premiumPasses", {"seasonPass", "levelPass"}};

/// The saved level was raised: what counts the levels won from it catches up.
inline SlotList<void()> levelRaised{"SupportHooks::levelRaised", {"levelPass"}};

} // namespace rummage::SupportHooks
