#include "features/events/orders/OrdersFeature.h"

#include "features/events/orders/juicebar/JuiceBarFeature.h"

namespace rummage {

void InstallOrders(Scene& scene)
{
    InstallJuiceBar(scene);
}

} // namespace rummage
