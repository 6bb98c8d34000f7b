/*
 * Takes the counter's figure straight from the level's own tally.
 */
#include "features/events/challenges/pearl/PearlCounter.h"

#include "level/Level.h"

namespace rummage {

int PearlCounter::count() const
{
    return level().pearlsCollected();
}

} // namespace rummage
