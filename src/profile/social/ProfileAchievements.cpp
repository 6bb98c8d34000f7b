/*
 * Saves and loads the achievement counters, each kind nested under its own key with a count and
 * its completed ids, so a new kind needs both a member and a Nested line here.
 */
#include "profile/social/ProfileAchievements.h"

#include "profile/Fields.h"

namespace rummage {

void AchievementTypeEntry::List(Fields& fields)
{
    fields.Amount("count", count);
    fields.Add("completedIDs", completedIDs);
}

void ProfileAchievements::List(Fields& fields)
{
    fields.Nested("stars", stars);
    fields.Nested("levels", levels);
    fields.Nested("freezeTime", freezeTime);
    fields.Nested("fan", fan);
    fields.Nested("undo", undo);
    fields.Nested("magnet", magnet);
    fields.Nested("partOfATeam", partOfATeam);
    fields.Nested("sendHearts", sendHearts);
    fields.Nested("connect", connect);
    fields.Permanent("lastConnectIncrease", lastConnectIncrease);
}

} // namespace rummage
