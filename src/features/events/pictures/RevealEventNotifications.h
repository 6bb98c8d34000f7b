// What a reveal event asks of the local notifications: the earliest window of its schedule still ahead, and the last
// call of the player's event while something is left to buy in it.
#pragma once

#include "base/Clock.h"
#include "features/events/pictures/RevealEventManager.h"
#include "home/notifications/NotificationHooks.h"

#include <vector>

namespace rummage {

/// In the event's own kinds, while it is unlocked and has the server's clock.
inline std::vector<PlannedNotification> PlanRevealEvent(const RevealEventManager& event, WindowKinds kinds)
{
    if (!event.initialized() || !event.isUnlocked() || !event.isOnline())
        return {};
    const DateTime now = Clock::utcNow();
    std::optional<DateTime> end;
    if (event.status() == RevealEventStatus::ACTIVE)
        end = event.savedEvent().endTime;
    return PlanWindows(kinds, now, EarliestStart(event.eventsTimeSchedule(), &RevealEventWindow::startTime, now), end);
}

} // namespace rummage
