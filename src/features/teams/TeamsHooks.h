// What teams asks of the features that build on them.
#pragma once

#include "base/SlotList.h"

namespace rummage {
class Text;
}

namespace rummage::TeamsHooks {

/// Whether the team's weekly goal runs: members then claim keys from their mates' notes, and leaving costs the
/// team's progress. Empty, none runs.
inline Slot<bool()> isTeamGoalRunning{"TeamsHooks::isTeamGoalRunning"};

/// Whether the player's own name shows as golden. Empty, it never does.
inline Slot<bool()> isPremiumPassActive{"TeamsHooks::isPremiumPassActive"};

/// Dresses a name label golden, or plain again. Empty, names stay plain.
inline Slot<void(Text& label, bool isGolden)> goldenName{"TeamsHooks::goldenName"};

} // namespace rummage::TeamsHooks
