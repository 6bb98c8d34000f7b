// How a level is marked, and in which part of the game it is played.
#pragma once

#include "engine/values/Enum.h"

namespace rummage {

/// The warning that the player is given of a level.
NAMED_ENUM(LevelBadge, NONE, HARD, EXTREME);

NAMED_ENUM(LevelMode, STANDARD, HOLIDAY_CHALLENGE);

} // namespace rummage
