/*
 * Turns a date into the week that ends with it and numbers the days of that week by their distance
 * from its start.
 */
#include "features/events/orders/calendar/CalendarWeek.h"

#include "base/JSONUtils.h"

#include <fmt/core.h>

namespace rummage {

std::optional<CalendarWeek> CalendarWeek::Ending(DateTime day)
{
    // Below this the week's start is no date at all.
    if (day < DateTime::MIN.AddDays(ACTIVE_DAYS))
        return std::nullopt;
    return CalendarWeek(day);
}

std::optional<CalendarWeek> CalendarWeek::Ending(std::string_view text, TimeSpan shift)
{
    const DateTime day = JSONUtils::DecodeDate(Json(std::string(text)), DateTime::MIN);
    // The smallest date stands for unreadable text and must be tested before the shift, since a
    // shifted one would no longer compare equal.
    return day == DateTime::MIN ? std::nullopt : Ending(day + shift);
}

std::optional<int> CalendarWeek::DayOf(DateTime now) const
{
    if (now < start() || now >= end())
        return std::nullopt;
    // Whole days, rounded down: for a week ending on 25 December at 00:00, the start is 17
    // December, and 20 December 13:00 gives 3.
    return (now - start()).days();
}

std::string CalendarWeek::RewardsID(std::string_view prefix, int day)
{
    return fmt::format("{}{}", prefix, day);
}

} // namespace rummage
