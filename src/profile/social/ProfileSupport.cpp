/*
 * Saves and loads the player's support record and keeps the ids of redeemed compensations in upper
 * case, by converting them before they are written and again after they are read.
 */
#include "profile/social/ProfileSupport.h"

#include "engine/values/Strings.h"
#include "profile/Fields.h"

#include <utility>

namespace rummage {

void ProfileSupport::List(Fields& fields)
{
    fields.Add("lastSupportUIDate", lastSupportUIDate);
    if (fields.isSaving())
        MakeMessagesUpperCase();
    fields.Add("messages", messages);
    if (fields.isLoading())
        MakeMessagesUpperCase();
}

void ProfileSupport::MakeMessagesUpperCase()
{
    // The elements of a set cannot be changed in place, so the old set is moved out and refilled.
    // Ids that differ only in case, such as "ab1" and "AB1", become one.
    for (const std::string& id : std::exchange(messages, {}))
        messages.insert(ToUpper(id));
}

} // namespace rummage
