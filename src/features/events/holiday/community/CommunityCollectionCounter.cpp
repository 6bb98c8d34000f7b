/*
 * Takes the number shown straight from the collection's manager and keeps no count of its own.
 */
#include "features/events/holiday/community/CommunityCollectionCounter.h"

#include "features/events/holiday/community/CommunityCollectionManager.h"

namespace rummage {

int CommunityCollectionCounter::count() const
{
    return CommunityCollectionManager::instance().currencyCollectCount();
}

} // namespace rummage
