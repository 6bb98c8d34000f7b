/*
 * Makes one button per notification id and lets Schedule tell from the manager's debug queue
 * whether a request was accepted.
 */
#include "tools/debugmenu/pages/DebugNotificationsPopup.h"

#include "features/services/notifications/LocalNotificationsManager.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"

#include <fmt/core.h>

namespace rummage {

void DebugNotificationsPopup::CreateControls(Object& parent)
{
    DebugHeaderControl::Create(parent, "Select Notification To Schedule");
    // The ids run from 1 to COUNT inclusive, and the same bounds mark the top and the bottom of
    // the card.
    for (int id = 1; id <= LocalNotificationIds::COUNT; ++id) {
        const std::string name(LocalNotificationIds::NameOf(static_cast<LocalNotificationId>(id)));
        DebugButtonControl::Create(
            parent, name, [this, id] { Schedule(id); }, id == 1, id == LocalNotificationIds::COUNT);
    }
}

void DebugNotificationsPopup::Schedule(int id)
{
    LocalNotificationsManager& manager = LocalNotificationsManager::instance();
    // Counted before the request, because a longer queue afterwards is the sign used here that the
    // kind was taken.
    const size_t queued = manager.debugNotifications().size();
    manager.ScheduleDebugNotification(id);
    // Only a kind that the manager took will come; a promise for any other would be false.
    if (manager.debugNotifications().size() > queued)
        ShowToast("Notification scheduled. Minimize or quit to get it.");
    else
        ShowToast(fmt::format("Notification {0} is unknown", id));
}

} // namespace rummage
