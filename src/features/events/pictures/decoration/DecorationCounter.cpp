/*
 * Reads both the number and the running state from the event manager at each call, so it holds
 * nothing to reset.
 */
#include "features/events/pictures/decoration/DecorationCounter.h"

#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"

namespace rummage {

int DecorationCounter::count() const
{
    return DecorationExpansionEventManager::instance().currencyCollectCount();
}

bool DecorationCounter::isRunning() const
{
    return DecorationExpansionEventManager::instance().IsEventActive();
}

} // namespace rummage
