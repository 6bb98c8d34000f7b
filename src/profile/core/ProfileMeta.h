// The sessions played, and when the profile was made and last saved.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <string>

namespace rummage {

/// Dates are the device's universal time, except the "verified" ones, which are the server's.
class ProfileMeta final : public ProfileEntry {
public:
    int sessions = 0;
    DateTime createdTimestamp;
    DateTime modifiedTimestamp;
    DateTime currentSessionStart;
    DateTime previousSessionStart;
    DateTime previousSessionEnd;
    DateTime modifiedTimestampVerified;
    DateTime previousSessionEndVerified;
    std::string lastDeeplink;

    /// Counts a start of the game and moves this session's times to the previous one's.
    void NewSession();

    /// Stamps the entry with the time of the save.
    Json Save() override;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
