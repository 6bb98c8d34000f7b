// The device's notifications, as far as they reach the game: the local ones that it schedules for while the player is
// away, and the one that the player tapped to open it. Push messages arrive through PushReceivers.h.
//
// The desktop shows none: its stand-in writes each call to JOURNAL in the data folder and keeps what is scheduled, and
// the game opens, once, from the notification under "opened" in ANSWERS_FILE there:
//
//     {"opened": {"kind": "local", "id": "ComeBack01"}}
#pragma once

#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "engine/values/Json.h"
#include "platform/Service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

struct Notification {
    /// A local one, or a push message of the engine's messaging or of the customer engagement service.
    enum class Kind { LOCAL, PUSH, ENGAGEMENT_PUSH };

    Kind kind = Kind::LOCAL;
    /// The name that a local one was scheduled with; empty for a push message.
    std::string id;
    /// The address that it opens; empty for none.
    std::string deepLink;
    /// What else a push message carries, by name; null for none.
    Json data;

    /// The link that the game follows: the "deep_link_value" of the address's query where it has one, else the
    /// address.
    std::string link() const;

    /// {"kind": "local", "push" or "engagement", "id": …, "link": …, "data": {…}}, with the empty members left out.
    Json ToJson() const;
    /// What ToJson wrote; none for a document of no known kind.
    static std::optional<Notification> FromJson(const Json& json);
};

/// A local notification that the game asks the device to show later.
struct ScheduledNotification {
    /// The name of its kind, which a tap on it hands back as Notification::id.
    std::string name;
    /// The number of its kind.
    int number = 0;
    /// Texts in the player's language.
    std::string title;
    std::string body;
    /// When it is shown, from the moment that it is scheduled.
    TimeSpan after;
    /// Filled by the device: when it is shown, in UTC.
    DateTime due;
};

class Notifications : public Service<Notifications> {
public:
    // The stand-in's, in the data folder.
    static constexpr std::string_view JOURNAL = "services/notifications.jsonl";
    static constexpr std::string_view ANSWERS_FILE = "services/notifications.json";
    static std::unique_ptr<Notifications> MakeStandIn();

    /// The one that the player opened this run with; none when the game was opened otherwise.
    static std::optional<Notification>& launch();
    /// A local one that the player taps while the game runs or waits in the background.
    static inline Event<const Notification&> OnReceived;

    virtual void Schedule(ScheduledNotification notification) = 0;
    /// Takes back every one that has not been shown yet.
    virtual void CancelAll() = 0;
    /// Those scheduled since the last CancelAll, shown by now or not, in the order scheduled.
    virtual std::vector<ScheduledNotification> scheduled() const = 0;

protected:
    /// What the device opened the game with; asked once a run.
    virtual std::optional<Notification> TakeLaunch() = 0;
};

} // namespace rummage
