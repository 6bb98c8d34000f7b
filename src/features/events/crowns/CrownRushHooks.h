// What crown rush asks of the win-streak tournament, which fills these slots: crown rush cannot see the tournaments.
#pragma once

#include "base/SlotList.h"

namespace rummage::CrownRushHooks {

/// The win-streak tournament runs, or ran when the clock was lost: a fourth crown is in reach, and the tournament's
/// own bar tells of a lost streak. False while empty.
inline Slot<bool()> fourthCrown{"CrownRushHooks::fourthCrown"};
/// The fourth crown drops its alternative prize. False while empty.
inline Slot<bool()> highRewardsTest{"CrownRushHooks::highRewardsTest"};

} // namespace rummage::CrownRushHooks
