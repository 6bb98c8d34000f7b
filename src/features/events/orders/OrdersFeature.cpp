/*
 * Hands the same scene to five installers in a fixed order, the juice bar and pinata party before
 * the three calendar ones.
 */
#include "features/events/orders/OrdersFeature.h"

#include "features/events/orders/calendar/CalendarFeature.h"
#include "features/events/orders/juicebar/JuiceBarFeature.h"
#include "features/events/orders/pinata/PinataPartyFeature.h"

namespace rummage {

void InstallOrders(Scene& scene)
{
    InstallJuiceBar(scene);
    InstallPinataParty(scene);
    InstallSeasonalEvents(scene);
    InstallCountdownWeek(scene);
    InstallBirthdayWeek(scene);
}

} // namespace rummage
