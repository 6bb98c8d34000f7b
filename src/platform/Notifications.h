// The device's notifications, as far as they reach the game: a local one that the game scheduled or a push message,
// which the player taps to open the game, or which the device hands to the game while it runs.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/Json.h"

#include <optional>
#include <string>

namespace rummage {

struct Notification {
    enum class Kind { LOCAL, PUSH };

    Kind kind = Kind::LOCAL;
    /// The id that a local one was scheduled with; empty for a push message.
    std::string id;
    /// The address that it opens; empty for none.
    std::string deepLink;
    /// What else a push message carries, by name; null for none.
    Json data;

    /// The link that the game follows: the "deep_link_value" of the address's query where it has one, else the
    /// address.
    std::string link() const;
};

class Notifications {
public:
    /// The one that the player opened this run with; none when the game was opened otherwise.
    static std::optional<Notification>& launch();

    /// One that is tapped, or a push message that arrives, while the game runs.
    static inline Event<const Notification&> OnReceived;
};

} // namespace rummage
