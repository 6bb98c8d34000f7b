// The settings that switch on every feature that the game ships switched off, for a run that is to meet them all:
// the game's --every-feature and the driver's.
#pragma once

#include "engine/values/Json.h"

namespace rummage {

/// By dotted key, as the configuration and DriverOptions::config take them.
Json EveryFeatureOn();

/// The same as remote parameters, "config_a_b" for "a.b", as RemoteConfig.json in the data folder would hold them.
Json EveryFeatureOnRemotely();

/// The game's --every-feature: for the rest of this run the remote configuration stand-in also answers
/// EveryFeatureOnRemotely, beneath what its answers file says. Call it once the engine is made.
void SwitchOnEveryFeature();

} // namespace rummage
