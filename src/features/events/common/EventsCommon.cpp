/*
 * Registers the component types that events share, so that templates can use them; seeded bots and
 * the screen base need no registration here.
 */
#include "features/events/common/EventsCommon.h"

#include "engine/templates/Components.h"
#include "features/events/common/Countdown.h"
#include "features/events/common/EventStartedPopup.h"
#include "features/events/common/StandingsBoard.h"
#include "features/events/common/StandingsListElement.h"

namespace rummage {

void InstallEventsCommon(Scene&)
{
    Components::Register<Countdown, EventStartedPopup, StandingsBoard, StandingsListElement>();
}

} // namespace rummage
