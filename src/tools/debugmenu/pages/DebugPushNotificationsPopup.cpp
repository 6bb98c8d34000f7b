#include "tools/debugmenu/pages/DebugPushNotificationsPopup.h"

#include "features/services/push/EnginePushNotifications.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"

namespace rummage {

void DebugPushNotificationsPopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Show Rewards Popup",
        [this] {
            EnginePushNotifications::instance().GiveRewards();
            // The home screen's chain of popups shows the gift once the menu is out of its way.
            Close(true);
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugLabelControl::Create(
        parent, "ID", [] { return EnginePushNotifications::instance().registerationId(); }, true, true);
}

} // namespace rummage
