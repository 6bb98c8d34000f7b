/*
 * Answers the level's item counter straight from PictureEventManager, with no state of its own, so
 * each call shows the manager's present values.
 */
#include "features/events/pictures/picture/PictureEventCounter.h"

#include "features/events/pictures/picture/PictureEventManager.h"

namespace rummage {

int PictureEventCounter::count() const
{
    return PictureEventManager::instance().collectedInLevel();
}

bool PictureEventCounter::isRunning() const
{
    return PictureEventManager::instance().isCurrentEventLoad();
}

std::string PictureEventCounter::picture() const
{
    const PictureEventProperties* properties = PictureEventManager::instance().properties();
    // Without event properties the path is empty.
    return properties ? properties->currentGameplayIcon : std::string();
}

} // namespace rummage
