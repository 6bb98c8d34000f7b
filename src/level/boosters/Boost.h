// The kinds of booster. A kind's JSON key ("freezeTime") is also its name in analytics and in the configuration.
#pragma once

#include "engine/values/Enum.h"

namespace rummage {

/// Fired during play, from the buttons under the board.
NAMED_ENUM(BoostType, SHUFFLE, MAGNET, FREEZE_TIME, UNDO);

/// Chosen before a level, and fired as it starts.
NAMED_ENUM(PreGameBoostType, EXTRA_TIME, SUPER_LIGHTNING);

struct Boost {
    using Type = BoostType;
};

} // namespace rummage
