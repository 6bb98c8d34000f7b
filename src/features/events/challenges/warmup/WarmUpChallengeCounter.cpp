/*
 * Answers the level counter's questions straight from the warm-up manager, keeping no state of its
 * own.
 */
#include "features/events/challenges/warmup/WarmUpChallengeCounter.h"

#include "features/events/challenges/warmup/WarmUpChallengeManager.h"

namespace rummage {

int WarmUpChallengeCounter::count() const
{
    return WarmUpChallengeManager::instance().currencyLevelCollectCount;
}

bool WarmUpChallengeCounter::isRunning() const
{
    return WarmUpChallengeManager::instance().currentEvent() != nullptr;
}

std::string WarmUpChallengeCounter::picture() const
{
    const WarmUpChallengeEvent* event = WarmUpChallengeManager::instance().currentEvent();
    // Without a running event there is no picture to name, so the result is empty.
    return event ? event->eventItemIcon : std::string();
}

} // namespace rummage
