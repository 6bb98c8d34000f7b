// The popup "support": a conversation with the support desk, or its FAQ. It closes with "linkReceived" true when the
// desk sends a link with a compensation code, which the home screen then offers for redeeming.
#pragma once

#include "app/windows/Popup.h"
#include "platform/SupportDesk.h"

namespace rummage {

class SupportPopup : public Popup {
public:
    /// What the desk is told of the current player: the id of the settings, the level played, the VIP flag.
    static SupportDesk::Contact CurrentContact();
    /// A conversation for the current player, saved as a visit; a link that the desk sends comes in as any link that
    /// opens the game.
    static void OpenConversation(const std::string& prefillText);
    /// The desk's questions and answers, which cover the whole screen: the banner goes.
    static void ShowFaq();

private:
    void OnShow(const Params& params) override;
    void OnHide() override { m_conversation.EndLife(); }
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& button) override;

    void Contact();

    Tracked m_conversation;
};

} // namespace rummage
