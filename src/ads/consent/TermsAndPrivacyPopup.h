// Reached from the settings: the two legal pages and, where it is enabled, the way to deleting the account.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class TermsAndPrivacyPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& button) override;
};

} // namespace rummage
