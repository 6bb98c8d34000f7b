#include "features/events/common/WeeklySchedule.h"

#include "engine/values/Checked.h"

namespace rummage {
namespace {

constexpr int DAYS_PER_WEEK = 7;

} // namespace

TimingData WeeklySchedule::CurrentOrNext(DateTime now) const
{
    const TimingData next = Next(now);
    const TimingData last{next.startTime.AddDays(-DAYS_PER_WEEK), next.endTime.AddDays(-DAYS_PER_WEEK)};
    return now < last.endTime ? last : next;
}

TimingData WeeklySchedule::Next(DateTime now) const
{
    // On a calendar whose days begin at the start hour, today's window has always begun.
    const TimeSpan opening = TimeSpan::FromHours(startHour) + startPastHour;
    const DateTime today = (now - opening).date();
    const int daysSinceLast = Wrap(static_cast<int>(today.dayOfWeek()) - static_cast<int>(day), DAYS_PER_WEEK);
    const DateTime start = today.AddDays(DAYS_PER_WEEK - daysSinceLast) + opening;
    return {start, start + duration};
}

} // namespace rummage
