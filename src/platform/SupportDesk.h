// The support desk's conversations and FAQ. The desktop has none: its stand-in writes each visit to a journal in the
// data folder, and a link in "services/support.json" there ({"link": "rummage://open?support=CODE"}) is what the
// desk's agent sends back during the conversation.
#pragma once

#include "platform/Service.h"

#include <functional>
#include <string>

namespace rummage {

class SupportDesk : public Service<SupportDesk> {
public:
    /// What the desk's agent sees of the player. No secret belongs here.
    struct Contact {
        std::string userID; ///< The id that the player reads out to the desk.
        int level = 0;      ///< The level that the player is on, from 1.
        bool isVip = false;
    };

    static std::unique_ptr<SupportDesk> MakeStandIn();

    /// Opens a conversation whose first message the player finds written as `prefillText`, which may be empty;
    /// `onLink` hears each link that the agent sends, as a link that opens the game.
    virtual void OpenConversation(
        const Contact& contact, const std::string& prefillText, std::function<void(const std::string&)> onLink)
        = 0;
    /// Opens the desk's questions and answers.
    virtual void ShowFaq(const Contact& contact) = 0;
};

} // namespace rummage
