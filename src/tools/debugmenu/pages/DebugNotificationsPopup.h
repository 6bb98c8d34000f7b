// "Notifications": one button for each kind of local notification, which hands it to the notification manager to be
// shown once the game goes to the background.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugNotificationsPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Notifications"; }
    std::set<std::string> keywords() const override { return {"local notifications"}; }

    /// Hands the kind of that number to the manager; the toast says whether the manager took it.
    void Schedule(int id);

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
