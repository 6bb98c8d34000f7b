/*
 * Feeds the in-level item counter from the challenge manager: the collected amount and the item's
 * picture, for as long as the data of a challenge is loaded.
 */
#include "features/events/holiday/challenge/HolidayChallengeCounter.h"

#include "features/events/holiday/challenge/HolidayChallengeIcons.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"

namespace rummage {

int HolidayChallengeCounter::count() const
{
    return HolidayChallengeManager::instance().currencyCollectCount();
}

bool HolidayChallengeCounter::isRunning() const
{
    return HolidayChallengeManager::instance().isCurrentEventLoad();
}

std::string HolidayChallengeCounter::picture() const
{
    return HolidayChallengeIcons::CollectedItem();
}

} // namespace rummage
