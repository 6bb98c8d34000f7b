// A plain message with up to three buttons, filled from the texts "title", "body", "confirm" and "cancel".
// An empty "confirm" or "cancel" hides that button; what is not given stays as the template has it.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class GenericPopup : public Popup {
protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

private:
    void ShowMessage(const std::string& title, const std::string& body);

    Ref<Object> m_title;
    Ref<Object> m_titleNoBody;
    Ref<Object> m_body;
    Ref<Object> m_confirmButton;
    Ref<Object> m_cancelButton;
    Ref<Object> m_closeButton;
    Params m_params;
};

} // namespace rummage
