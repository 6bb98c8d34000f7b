// What teams asks of the features that build on them.
#pragma once

#include "base/SlotList.h"

namespace rummage::TeamsHooks {

/// Whether the team's weekly goal runs: members then claim keys from their mates' notes, and leaving costs the
/// team's progress. Empty, none runs.
inline Slot<bool()> isTeamGoalRunning{"TeamsHooks::isTeamGoalRunning"};

} // namespace rummage::TeamsHooks
