// The three steps from the terms-and-privacy popup to a deleted account: a warning, an acceptance, and a farewell.
// Whatever cannot reach the server ends in the message "deleteAccountConnection", with the progress untouched.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class ToggleSwitch;

class DeleteAccountWarningPopup : public Popup {
private:
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& button) override;
};

/// Its button works only once its switch has been turned on.
class DeleteAccountAcceptPopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& button) override;
    void RefreshConfirmButton();
    void OnDeleted(bool success);

    Ref<ToggleSwitch> m_deleteToggle;
};

/// The managers still hold the old player, so quitting is the only way out.
class DeleteAccountConfirmationPopup : public Popup {
private:
    void OnButtonClicked(const std::string& button) override;
};

} // namespace rummage
