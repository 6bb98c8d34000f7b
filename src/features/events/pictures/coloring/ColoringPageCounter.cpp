/*
 * Reads the count and the running check straight from the event manager and keeps no state of its
 * own.
 */
#include "features/events/pictures/coloring/ColoringPageCounter.h"

#include "features/events/pictures/coloring/ColoringPageEventManager.h"

namespace rummage {

int ColoringPageCounter::count() const
{
    return ColoringPageEventManager::instance().currencyCollectCount();
}

bool ColoringPageCounter::isRunning() const
{
    return ColoringPageEventManager::instance().IsEventActive();
}

} // namespace rummage
