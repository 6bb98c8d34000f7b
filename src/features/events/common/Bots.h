// What an event's simulated opponents are made from. They are never saved: drawn in a fixed order from a generator of
// their own, they come out the same for one player in one run of an event.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Random.h"

#include <string>
#include <type_traits>
#include <vector>

namespace rummage::Bots {

/// The generator for this player's bots in the run that began then.
Random SeededFor(DateTime eventStart);

/// That many of JSON/BotNames.json, or all of them when it has fewer.
std::vector<std::string> GetBotNames(Random& random, int count);

/// `count` bots made by `draw(random, index)` in the order of their indexes, then shuffled so that the order of drawing
/// does not show. That order is part of every running event: changing it changes the event's bots.
template <class Draw>
auto DrawField(Random& random, int count, Draw draw)
{
    std::vector<std::invoke_result_t<Draw&, Random&, int>> bots;
    for (int index = 0; index < count; ++index)
        bots.push_back(draw(random, index));
    random.Shuffle(bots);
    return bots;
}

} // namespace rummage::Bots
