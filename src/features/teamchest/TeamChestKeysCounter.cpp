/*
 * Feeds the in-level key display straight from the chest manager, keeping no count of its own to
 * synchronise.
 */
#include "features/teamchest/TeamChestKeysCounter.h"

#include "features/teamchest/TeamChestManager.h"

namespace rummage {

int TeamChestKeysCounter::count() const
{
    return TeamChestManager::instance().teamChestKeyCollectCount();
}

bool TeamChestKeysCounter::isRunning() const
{
    return TeamChestManager::instance().IsTeamChestActive();
}

} // namespace rummage
