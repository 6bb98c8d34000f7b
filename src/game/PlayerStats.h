// Who the player is as the game opens: the parameters of the analytics event "playerStats".
#pragma once

#include "engine/values/Json.h"

namespace rummage {

/// `loadingTime` is in seconds.
Json CollectPlayerStats(float loadingTime);

} // namespace rummage
