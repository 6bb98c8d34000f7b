// What an event's simulated opponents are made from. They are never saved: drawn in a fixed order from a generator of
// their own, they come out the same for one player in one run of an event.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Random.h"

#include <string>
#include <vector>

namespace rummage::Bots {

/// The generator for this player's bots in the run that began then.
Random SeededFor(DateTime eventStart);

/// That many of JSON/BotNames.json, or all of them when it has fewer.
std::vector<std::string> GetBotNames(Random& random, int count);

} // namespace rummage::Bots
