// The popups through which social accounts are linked for cloud save, and unlinked.
// Their messages, "saveProgressFeedback" and "saveProgressConnection", are plain GenericPopups.
#pragma once

#include "features/services/accounts/LinkAccountPopup.h"

namespace rummage {

/// One button for each network that this device offers.
class SaveProgressLogInOutPopup : public LinkAccountPopup {
private:
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& button) override;
};

/// The home screen's invitation to link an account.
class FacebookConnectPopup : public LinkAccountPopup {
private:
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& button) override;
};

/// Asks before unlinking the SocialNetwork of its parameter "type".
class SaveProgressConfirmationPopup : public Popup {
private:
    void OnShow(const Params& params) override { m_type = params.Get("type", SocialNetwork::APPLE); }
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& button) override;

    SocialNetwork m_type{};
};

} // namespace rummage
