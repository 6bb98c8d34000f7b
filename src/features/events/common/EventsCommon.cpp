#include "features/events/common/EventsCommon.h"

#include "engine/templates/Components.h"
#include "features/events/common/Countdown.h"

namespace rummage {

void InstallEventsCommon(Scene&)
{
    Components::Register<Countdown>();
}

} // namespace rummage
