/*
 * Gives both push services one journal-backed receiver, told apart by the name it writes into
 * their shared journal. Nothing here raises the message events.
 */
#include "platform/PushReceivers.h"

#include "platform/analytics/StandIn.h"

namespace rummage {
namespace {

template <class Receiver>
class JournalPushReceiver final : public Receiver, StandIn {
public:
    explicit JournalPushReceiver(std::string_view name) : StandIn(PushReceiver::JOURNAL), m_name(name) { }

    void Register() override
    {
        // Read at each call, so registering again picks up a changed file.
        const std::string id = ReadAnswers(PushReceiver::ANSWERS_FILE)["registrationId"].asString("desktop-device");
        Write("Register", Json::Object({{"receiver", m_name}, {"registrationId", id}}));
        m_registrationId = id;
    }

    std::string registrationId() const override { return m_registrationId; }

private:
    // Not a copy: the text must outlive the receiver, as the literals from MakeStandIn do.
    std::string_view m_name;
    std::string m_registrationId;
};

} // namespace

std::unique_ptr<EnginePushReceiver> EnginePushReceiver::MakeStandIn()
{
    return std::make_unique<JournalPushReceiver<EnginePushReceiver>>("engine");
}

std::unique_ptr<EngagementPushReceiver> EngagementPushReceiver::MakeStandIn()
{
    return std::make_unique<JournalPushReceiver<EngagementPushReceiver>>("engagement");
}

} // namespace rummage
