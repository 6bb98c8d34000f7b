// The newsletter's mailing list, which keeps each member under the MD5 of the address in lower case. The desktop has
// none: its stand-in writes each call to "services/newsletter.jsonl" in the data folder, with the member's key and
// never the address, and answers from "services/newsletter.json" there ({"accepts": false, "members": {"<key>":
// "subscribed"}}); without it, every subscription is accepted and remembered for the run.
#pragma once

#include "platform/Service.h"

#include <functional>
#include <optional>
#include <string>

namespace rummage {

class MailingList : public Service<MailingList> {
public:
    static constexpr std::string_view JOURNAL = "services/newsletter.jsonl";

    /// Where the list is and how a port reaches it.
    struct Account {
        std::string url;
        std::string listID;
        std::string key;
    };

    /// The build's settings.
    static Account account();

    static std::unique_ptr<MailingList> MakeStandIn();

    /// The MD5 of the address in lower case, in hex: how the list knows a member.
    static std::string MemberKey(const std::string& address);

    /// Adds the address as subscribed; `onDone` hears whether the list took it.
    virtual void Subscribe(const std::string& address, std::function<void(bool)> onDone) = 0;
    /// The member's status, such as "subscribed" or "unsubscribed"; none for an address that the list lacks, or when
    /// it cannot be asked.
    virtual void GetStatus(const std::string& address, std::function<void(std::optional<std::string>)> onDone) = 0;
    /// Changes a member's status; `onDone` hears whether the list took it.
    virtual void SetStatus(const std::string& address, const std::string& status, std::function<void(bool)> onDone) = 0;
};

} // namespace rummage
