// The settings that switch on every feature that the game ships switched off, for a run that is to meet them all.
#pragma once

#include "engine/values/Json.h"

namespace rummage {

/// By dotted key, as DriverOptions::config takes them.
Json EveryFeatureOn();

} // namespace rummage
