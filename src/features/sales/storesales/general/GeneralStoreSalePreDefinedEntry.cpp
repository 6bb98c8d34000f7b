/*
 * Turns a weekly slot into dates by measuring both the slot and the given moment from the start of
 * Sunday, then shifting by whole weeks.
 */
#include "features/sales/storesales/general/GeneralStoreSalePreDefinedEntry.h"

#include "engine/values/Checked.h"

namespace rummage {

TimeSpan GeneralStoreSalePreDefinedEntry::GetTimeDiffToNextEvent(const GeneralStoreSalePreDefinedEntry& other) const
{
    // Wraps past Saturday: from hour 164 to hour 10 the difference of -154 becomes 14.
    return TimeSpan::FromHours(Wrap(other.hoursFromWeekStart() - hoursFromWeekStart(), HOURS_IN_WEEK));
}

DateTime GeneralStoreSalePreDefinedEntry::GetStartTime(DateTime dt, ERelativeToTimePoint relation) const
{
    constexpr TimeSpan WEEK = TimeSpan::FromHours(HOURS_IN_WEEK);
    constexpr TimeSpan HALF_WEEK = TimeSpan::FromHours(HOURS_IN_WEEK / 2);
    const TimeSpan weekTime = TimeSpan::FromDays(static_cast<int>(dt.dayOfWeek())) + dt.timeOfDay();
    const TimeSpan offset = startTimeFromWeekStart() - weekTime;
    const DateTime thisWeek = dt + offset;

    if (relation == ERelativeToTimePoint::BEFORE_OR_EQUAL)
        return thisWeek <= dt ? thisWeek : thisWeek - WEEK;
    if (relation == ERelativeToTimePoint::AFTER)
        return thisWeek > dt ? thisWeek : thisWeek + WEEK;
    // Beyond 84 hours a neighbouring week is nearer: on Saturday 00:00, Sunday's 00:00 slot lies
    // 144 hours back, so the one 24 hours ahead is taken.
    if (offset < -HALF_WEEK)
        return thisWeek + WEEK;
    return offset > HALF_WEEK ? thisWeek - WEEK : thisWeek;
}

} // namespace rummage
