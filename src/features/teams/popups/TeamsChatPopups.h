// The chat's two popups: writing a message, which posts it itself, and taking a mate's message out of the player's
// own view.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class InputField;

/// "teamsChatSendMessage": closes confirmed with the "text" that the team now has.
class TeamsChatSendMessagePopup : public Popup {
protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    /// Not while the message is being posted, whose answer closes it.
    void OnUpdate() override { ClickOnBackKeyUnlessBusy(); }
    void OnButtonClicked(const std::string& name) override;

private:
    void Send();
    void OnPosted(int code);
    void ShowInappropriate();

    Ref<InputField> m_textInput;
};

/// "teamsSureRemoveMessage", with the message's "req_id": closes confirmed once the message is out of sight.
class TeamsSureRemoveMessagePopup : public Popup {
protected:
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKeyUnlessBusy(); }
    void OnButtonClicked(const std::string& name) override;

private:
    int m_reqIdToRemove = 0;
};

} // namespace rummage
