// The pages of the VIP programme, the web shop and the invitations of friends.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugDateTimeControl;
class DebugToggleSwitchControl;

class DebugVIPPopup : public DebugPopupBase {
public:
    std::string title() const override { return "VIP"; }

    /// Shows the settings button that fits the VIP flag, when the main screen is the current screen.
    static void UpdateSettingsButton();

protected:
    void CreateControls(Object& parent) override;

private:
    Ref<DebugToggleSwitchControl> m_isVIP;
    Ref<DebugToggleSwitchControl> m_supportMessagesSent;
    Ref<DebugDateTimeControl> m_lastPopupShownTime;
    Ref<DebugDateTimeControl> m_lastGiftPopupShownTime;
};

class DebugWeShopPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Web Shop"; }
    std::set<std::string> keywords() const override { return {"webshop", "xsolla"}; }

protected:
    void CreateControls(Object& parent) override;
};

class DebugInviteFriendsPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Invite Friends"; }
    std::set<std::string> keywords() const override { return {"affiliate id", "uid"}; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
