// The popup "settings": the switches, the consent to targeted ads, the version and the player's id, and the ways to
// cloud save, language, terms, item art, support and inviting friends. A long press on the title opens the entry of
// a support code. Its parameter "inGame" hides the last.
#pragma once

#include "app/windows/Popup.h"
#include "base/SlotList.h"
#include "profile/records/Reward.h"

#include <optional>
#include <vector>

namespace rummage {

class ToggleSwitch;

class SettingsPopup : public Popup {
public:
    /// Filled by the feature that also fills the screen move "inviteFriends".
    static inline Slot<bool()> isInviteFriendsActive{"SettingsPopup::isInviteFriendsActive"};
    /// Filled by the feature that shows the popups "support" and "userSupportInput".
    static inline Slot<bool()> isSupportActive{"SettingsPopup::isSupportActive"};
    /// Opens the support desk's questions and answers, for the players whom the desk does not serve in person.
    static inline Slot<void()> showFaq{"SettingsPopup::showFaq"};
    /// The rows of the game's pages: "likeUs" opens "facebookLikeUs", "followUs" opens "instagramFollowUsPopup". Each
    /// answers none to hide its row, or else what the page pays, which its row shows the first of.
    static inline SlotList<std::optional<std::vector<Reward>>()> socialRows{
        "SettingsPopup::socialRows", {"likeUs", "followUs"}};

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& button) override;

    void Refresh();
    void RefreshSocialRows();
    void OnSupportClosed(bool canceled, const Params& result);
    void CopyPlayerID();
    void OpenAdPreferences();
    void OnTargetedAdsToggleChanged(bool isOn);
    void OnTragetedAdsPopupClosed();

    bool m_inGame = false;
    Ref<ToggleSwitch> m_targetedAdsToggle;
};

} // namespace rummage
