// The nine days that lead up to a date and end with it: an introduction, seven daily prizes and the day itself, each
// beginning at the time of day at which the date begins.
#pragma once

#include "engine/values/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace rummage {

class CalendarWeek {
public:
    /// The days before the day itself; its number.
    static constexpr int ACTIVE_DAYS = 8;

    /// The week that ends on `day`; none for the smallest date, which a missing or unreadable text decodes to.
    static std::optional<CalendarWeek> Ending(DateTime day);
    /// The week that ends on the date that `text` gives ("yyyyMMdd", with a time of day or not); none when it gives
    /// none.
    static std::optional<CalendarWeek> Ending(std::string_view text, TimeSpan shift = {});

    /// The first instant of the day itself (UTC).
    DateTime day() const { return m_day; }
    DateTime start() const { return m_day.AddDays(-ACTIVE_DAYS); }
    DateTime end() const { return m_day.AddDays(1); }
    /// The number of the day that `now` falls in, 0 to ACTIVE_DAYS; none outside the week.
    std::optional<int> DayOf(DateTime now) const;

    /// A prize table of such a week: the prefix followed by the day's number, such as "birthdayWeek3".
    static std::string RewardsID(std::string_view prefix, int day);

private:
    explicit CalendarWeek(DateTime day) : m_day(day) { }

    DateTime m_day;
};

} // namespace rummage
