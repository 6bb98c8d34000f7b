// "Push Notifications": the test gift of a push message, and the device's id with the messaging.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugPushNotificationsPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Push Notifications"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
