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

void ProfileMeta::NewSession()
{
    sessions = ClampToInt(int64_t{1} + sessions);
    previousSessionStart = currentSessionStart;
    previousSessionEnd = modifiedTimestamp;
    currentSessionStart = DateTime::UtcNow();
    previousSessionEndVerified = modifiedTimestampVerified;
}

Json ProfileMeta::Save()
{
    modifiedTimestamp = DateTime::UtcNow();
    if (Clock::isReady())
        modifiedTimestampVerified = Clock::utcNow();
    return ProfileEntry::Save();
}

} // namespace rummage
