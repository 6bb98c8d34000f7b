/*
 * Tracks sessions and save times. Each save stamps the entry, and NewSession takes the last stamp
 * as the end of the session before.
 */
#include "profile/core/ProfileMeta.h"

#include "base/Clock.h"
#include "engine/values/Checked.h"
#include "profile/Fields.h"

namespace rummage {

void ProfileMeta::List(Fields& fields)
{
    fields.Amount("sessions", sessions);
    fields.Add("createdTimestamp", createdTimestamp, DateTime::UtcNow());
    fields.Add("modifiedTimestamp", modifiedTimestamp, DateTime::UtcNow());
    fields.Add("currentSessionStart", currentSessionStart);
    fields.Add("previousSessionStart", previousSessionStart);
    fields.Add("previousSessionEnd", previousSessionEnd);
    fields.Add("modifiedTimestampVerified", modifiedTimestampVerified);
    fields.Add("previousSessionEndVerified", previousSessionEndVerified);
    fields.Add("lastDeeplink", lastDeeplink);
}

// Must run before this session's first save, which would overwrite the stamp that marks the
// previous session's end.
void ProfileMeta::NewSession()
{
    // A new profile is saved once as it is made, which ends no session: the first has none before it.
    const bool hadSession = sessions > 0;
    // The sum is made in 64 bits, so a count at the int limit stays there instead of overflowing.
    sessions = ClampToInt(int64_t{1} + sessions);
    previousSessionStart = currentSessionStart;
    if (hadSession) {
        previousSessionEnd = modifiedTimestamp;
        previousSessionEndVerified = modifiedTimestampVerified;
    }
    currentSessionStart = DateTime::UtcNow();
}

Json ProfileMeta::Save()
{
    modifiedTimestamp = DateTime::UtcNow();
    // Until the server clock is ready, the last verified time is kept.
    if (Clock::isReady())
        modifiedTimestampVerified = Clock::utcNow();
    return ProfileEntry::Save();
}

} // namespace rummage
