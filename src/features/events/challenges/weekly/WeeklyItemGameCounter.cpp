/*
 * Answers the level's item counter straight from WeeklyChallengeManager: it keeps no count of its
 * own, so each call reads the manager's present state.
 */
#include "features/events/challenges/weekly/WeeklyItemGameCounter.h"

#include "features/events/challenges/weekly/WeeklyChallengeManager.h"

namespace rummage {

int WeeklyItemGameCounter::count() const
{
    return WeeklyChallengeManager::instance().levelItemsCollected;
}

bool WeeklyItemGameCounter::isRunning() const
{
    return WeeklyChallengeManager::instance().IsChallengeActive();
}

std::string WeeklyItemGameCounter::picture() const
{
    return WeeklyChallengeManager::instance().GoalItemPicture();
}

} // namespace rummage
