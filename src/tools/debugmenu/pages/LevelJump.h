// A tester's jump of the saved level, as the pages that move the player's progress share it: the level in play is
// dropped, the level chest moves by the levels skipped, and every feature that opens at a level is asked, in a fixed
// order, to unlock. Each feature's own rule decides; none locks again when the level goes down.
#pragma once

namespace rummage {

/// Which pages ask the pinata party to unlock as well: the profile page does, the tutorials page does not.
enum class JumpUnlocks { ALL, ALL_BUT_PINATA_PARTY };

/// `savedLevel` counts won levels from 0; below 1 the whole progress starts afresh. Nothing is saved.
void JumpToLevel(int savedLevel, JumpUnlocks unlocks = JumpUnlocks::ALL_BUT_PINATA_PARTY);

} // namespace rummage
