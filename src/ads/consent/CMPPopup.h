// Introduces a form of the consent platform: "AcceptButton" opens it, and the popup closes when it is dismissed.
// The template's `form` is `init` for the first-time form or `edit` for the privacy options.
#pragma once

#include "ads/consent/CMPManager.h"
#include "app/windows/Popup.h"

namespace rummage {

class CMPPopup : public Popup {
private:
    void ReadProperties(Properties& properties) override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& button) override;

    CMPManager::CMPFormMode m_form = CMPManager::CMPFormMode::INIT;
};

} // namespace rummage
