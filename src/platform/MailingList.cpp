/*
 * Stands in for the newsletter's list with a map from member key to status, filled from the
 * answers file at construction and kept in memory from then on. Each call journals the request,
 * reads or changes the map at once, and passes the outcome to Later by value, so the callback
 * hears what was decided at the time of the call.
 */
#include "platform/MailingList.h"

#include "engine/Settings.h"
#include "engine/io/Crypto.h"
#include "engine/values/Strings.h"
#include "platform/analytics/StandIn.h"

#include <map>

namespace rummage {
namespace {

constexpr const char* ANSWERS_FILE = "services/newsletter.json";

class JournalMailingList final : public MailingList, StandIn {
public:
    JournalMailingList() : StandIn(JOURNAL)
    {
        const Json answers = ReadAnswers(ANSWERS_FILE);
        m_accepts = answers["accepts"].asBool(true);
        // The names are taken as they stand, so they must be spelled exactly as MemberKey returns
        // them, or later look-ups miss them.
        for (const auto& [key, status] : answers["members"].members())
            m_members[key] = status.asString();
    }

    void Subscribe(const std::string& address, std::function<void(bool)> onDone) override
    {
        const std::string key = MemberKey(address);
        Write("Subscribe", Json::Object({{"list", account().listID}, {"member", key}}));
        // Overwrites an earlier status, so an "unsubscribed" member is subscribed again; a refusal
        // leaves the map as it was.
        if (m_accepts)
            m_members[key] = "subscribed";
        Later([onDone, accepted = m_accepts] { onDone(accepted); });
    }

    void GetStatus(const std::string& address, std::function<void(std::optional<std::string>)> onDone) override
    {
        const std::string key = MemberKey(address);
        Write("GetStatus", Json::Object({{"member", key}}));
        std::optional<std::string> status;
        if (const auto member = m_members.find(key); member != m_members.end())
            status = member->second;
        Later([onDone, status] { onDone(status); });
    }

    void SetStatus(const std::string& address, const std::string& status, std::function<void(bool)> onDone) override
    {
        const std::string key = MemberKey(address);
        Write("SetStatus", Json::Object({{"member", key}, {"status", status}}));
        // Checked before the assignment, since operator[] on the map would add an unknown key and
        // turn a stranger into a member.
        const bool isMember = m_members.contains(key);
        if (isMember)
            m_members[key] = status;
        Later([onDone, isMember] { onDone(isMember); });
    }

private:
    bool m_accepts = true;
    std::map<std::string, std::string> m_members;
};

} // namespace

MailingList::Account MailingList::account()
{
    return {Settings::MAILING_LIST_URL, Settings::MAILING_LIST_ID, Settings::MAILING_LIST_KEY};
}

std::string MailingList::MemberKey(const std::string& address)
{
    return ToHex(Crypto::Md5(ToLower(address)));
}

std::unique_ptr<MailingList> MailingList::MakeStandIn()
{
    return std::make_unique<JournalMailingList>();
}

} // namespace rummage
