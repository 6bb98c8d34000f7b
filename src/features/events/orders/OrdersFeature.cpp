#include "features/events/orders/OrdersFeature.h"

namespace rummage {

void InstallOrders(Scene& /*scene*/)
{
    // Each event of the library adds its Install line here, once its windows are finished.
}

} // namespace rummage
