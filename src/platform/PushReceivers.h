// The services that send the game push messages: the engine's messaging, and the customer engagement service. A port
// raises the events from the service's own callbacks. The desktop has neither: the stand-ins write each call to
// JOURNAL in the data folder, take the registration id from ANSWERS_FILE there ({"registrationId": "…"}), and hear
// only what the driver hands them.
#pragma once

#include "engine/core/Event.h"
#include "platform/Notifications.h"
#include "platform/Service.h"

#include <string>
#include <string_view>

namespace rummage {

class PushReceiver {
public:
    // The stand-ins', in the data folder.
    static constexpr std::string_view JOURNAL = "services/push.jsonl";
    static constexpr std::string_view ANSWERS_FILE = "services/push.json";

    /// A message that has arrived while the game runs.
    Event<const Notification&> OnReceived;
    /// A message that the player has tapped.
    Event<const Notification&> OnOpened;
    /// A message that the player has swept away unread.
    Event<const Notification&> OnDeleted;

    virtual ~PushReceiver() = default;

    /// Asks the service for messages; until then the events stay silent.
    virtual void Register() = 0;
    /// The id by which the service reaches this device; empty until registered.
    virtual std::string registrationId() const = 0;
};

class EnginePushReceiver : public PushReceiver, public Service<EnginePushReceiver> {
public:
    static std::unique_ptr<EnginePushReceiver> MakeStandIn();
};

class EngagementPushReceiver : public PushReceiver, public Service<EngagementPushReceiver> {
public:
    static std::unique_ptr<EngagementPushReceiver> MakeStandIn();
};

} // namespace rummage
