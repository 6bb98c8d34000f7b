// The popup "subscribeEmail": an address for the newsletter. Closing it without subscribing counts as a dismissal.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class InputField;

class SubscribeEmailPopup : public Popup {
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& button) override;

    void Subscribe();
    void OnSubscribed(bool accepted);
    /// Only "ErrorText" or only "ThanksText", or neither when `text` is empty.
    void ShowMessage(std::string_view name, std::string_view text);

    Ref<InputField> m_input;
    bool m_isShowing = false;
    bool m_isWaiting = false;
    bool m_isSubscribed = false;
};

} // namespace rummage
