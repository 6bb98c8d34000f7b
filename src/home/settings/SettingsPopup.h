// The popup "settings": the switches, the consent to targeted ads, the version and the player's id, and the ways to
// cloud save, language, terms, item art, support and inviting friends. A long press on the title opens the entry of
// a support code. Its parameter "inGame" hides the last.
#pragma once

#include "app/windows/Popup.h"
#include "base/SlotList.h"

namespace rummage {

class ToggleSwitch;

class SettingsPopup : public Popup {
public:
    /// Filled by the feature that also fills the screen move "inviteFriends".
    static inline Slot<bool()> isInviteFriendsActive{"SettingsPopup::isInviteFriendsActive"};
    /// Filled by the feature that shows the popups "support" and "userSupportInput".
    static inline Slot<bool()> isSupportActive{"SettingsPopup::isSupportActive"};

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& button) override;

    void Refresh();
    void OnSupportClosed(bool canceled, const Params& result);
    void CopyPlayerID();
    void OpenAdPreferences();
    void OnTargetedAdsToggleChanged(bool isOn);
    void OnTragetedAdsPopupClosed();

    bool m_inGame = false;
    Ref<ToggleSwitch> m_targetedAdsToggle;
};

} // namespace rummage
