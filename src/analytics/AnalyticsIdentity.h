// Who the player is to analytics, and so to the game server and the web shop.
#pragma once

#include <string>

namespace rummage {

struct AnalyticsIdentity {
    /// The user id of a device whose identifier is of no use.
    static constexpr const char* UNKNOWN_USER = "0000-0000-0000";

    /// This run's identity.
    static AnalyticsIdentity& current();

    /// Three groups of four characters, derived from the device's identifier.
    const std::string& userID();
    /// A GUID, new for each run.
    const std::string& sessionID();

    std::string countryCode;   ///< Empty until it has been looked up.
    std::string attributionID; ///< The attribution service's id of this installation; empty until it has started.

private:
    std::string m_userID;
    std::string m_sessionID;
};

} // namespace rummage
