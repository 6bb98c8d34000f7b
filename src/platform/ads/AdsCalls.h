// What the game has asked of the ads stand-ins in this run, for tests and the driver: each call of the ad plugin and
// the consent platform, with its arguments.
#pragma once

#include "engine/values/Json.h"

#include <string_view>

namespace rummage::AdsCalls {

/// Adds the call, with its name under "call". Nothing secret belongs in `arguments`.
void Note(std::string_view call, Json arguments = Json::Object());

/// The calls since the last take, oldest first.
Json Take();

} // namespace rummage::AdsCalls
