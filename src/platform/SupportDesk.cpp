/*
 * Answers support requests with journal entries that describe the player by id, level and VIP
 * flag. Opening a conversation can also hand back a link, taken from the answers file at that
 * moment.
 */
#include "platform/SupportDesk.h"

#include "platform/analytics/StandIn.h"

namespace rummage {
namespace {

constexpr const char* ANSWERS_FILE = "services/support.json";

Json Describe(const SupportDesk::Contact& contact)
{
    return Json::Object({{"userId", contact.userID}, {"level", contact.level}, {"vip", contact.isVip}});
}

class JournalSupportDesk final : public SupportDesk, StandIn {
public:
    JournalSupportDesk() : StandIn("services/support.jsonl") { }

    void OpenConversation(
        const Contact& contact, const std::string& prefillText, std::function<void(const std::string&)> onLink) override
    {
        Write("OpenConversation", Describe(contact).Set("conversationPrefillText", prefillText));
        const Json answers = ReadAnswers(ANSWERS_FILE);
        // Without a "link" in the file `onLink` is not called at all, so a caller must not wait
        // for it.
        if (answers.Has("link"))
            Later([onLink, link = answers["link"].asString()] { onLink(link); });
    }

    void ShowFaq(const Contact& contact) override { Write("ShowFaq", Describe(contact)); }
};

} // namespace

std::unique_ptr<SupportDesk> SupportDesk::MakeStandIn()
{
    return std::make_unique<JournalSupportDesk>();
}

} // namespace rummage
