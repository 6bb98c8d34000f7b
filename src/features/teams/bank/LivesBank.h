// The lives bank: where the lives stored for the player, most of them sent by team mates, wait to be claimed.
#pragma once

namespace rummage {

/// Registers its windows and opens it from the lives counter of the main screen.
void InstallLivesBank();

} // namespace rummage
