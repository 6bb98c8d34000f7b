/*
 * Lists the last day collected in both weeks, along with the year or event that it belongs to.
 */
#include "profile/events/ProfileCalendarWeeks.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileBirthdayWeek::List(Fields& fields)
{
    // Day 0 is the week's first day, so "none" needs -1.
    fields.Optional("lastCollectedDayInYear", lastCollectedDay, -1);
    fields.Add("lastCollectedYear", lastCollectedYear);
}

void ProfileCountdownEventWeek::List(Fields& fields)
{
    fields.Optional("lastCollectedDayInYear", lastCollectedDay, -1);
    fields.Add("lastCollectedEvent", lastCollectedEvent);
}

} // namespace rummage
