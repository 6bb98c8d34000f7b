/*
 * Feeds the counter from the manager's total of fruits collected this level.
 */
#include "features/events/orders/juicebar/JuiceBarCounter.h"

#include "features/events/orders/juicebar/JuiceBarManager.h"

namespace rummage {

int JuiceBarCounter::count() const
{
    return JuiceBarManager::instance().levelItemsCollectedTotal();
}

} // namespace rummage
