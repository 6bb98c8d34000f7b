// What every analytics event is told of the level: the one in play, or else the player's next.
#pragma once

namespace rummage {

void FillLevelParameters();

} // namespace rummage
