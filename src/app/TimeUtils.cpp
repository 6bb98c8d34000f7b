/*
 * Turns time spans into countdown texts and finds the next date of a weekday. The span formatters
 * clamp a negative span to zero, then choose a layout by its size: colon forms, or counts that
 * Spell joins with localised units. The weekday functions wrap a difference into a single week.
 */
#include "app/TimeUtils.h"

#include "app/strings/StringManager.h"
#include "engine/values/Checked.h"
#include "engine/values/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage::TimeUtils {
namespace {

struct Amount {
    int count;
    const char* unitId;
};

constexpr const char* MONTHS = "timeAbbreviatedMonths";
constexpr const char* WEEKS = "timeAbbreviatedWeeks";
constexpr const char* DAYS = "timeAbbreviatedDays";
constexpr const char* HOURS = "timeAbbreviatedHours";
constexpr const char* MINUTES = "timeAbbreviatedMinutes";
constexpr const char* SECONDS = "timeAbbreviatedSeconds";

std::string Spell(const std::vector<Amount>& amounts)
{
    std::vector<std::string> groups;
    for (const Amount& amount : amounts)
        groups.push_back(fmt::format("{}{}", amount.count, StringManager::GetString(amount.unitId)));
    return Join(groups, " ");
}

} // namespace

TimeSpan ClampTimeSpan(TimeSpan span)
{
    return std::max(span, TimeSpan::ZERO);
}

std::string FormatTimeSpanShort(TimeSpan span)
{
    span = ClampTimeSpan(span);
    // Days are folded into the hours: 1 day and 2 hours count as 26.
    if (const int hours = span.days() * 24 + span.hours())
        return fmt::format("{}:{:02}:{:02}", hours, span.minutes(), span.seconds());
    return fmt::format("{}:{:02}", span.minutes(), span.seconds());
}

std::string FormatTimeSpanMedium(TimeSpan span, bool ignoreSeconds, bool ignoreMinutesAfterHour, bool ignoreHoursIfZero)
{
    span = ClampTimeSpan(span);
    const int hours = span.hours();
    // From a day up the flags have no effect and minutes are cut off, so 2 days and 59 minutes
    // shows just the 2 days.
    if (span.days() > 0)
        return hours > 0 ? Spell({{span.days(), DAYS}, {hours, HOURS}}) : Spell({{span.days(), DAYS}});
    if (ignoreSeconds)
        return fmt::format("{:02}:{:02}", hours, span.minutes());
    if (hours == 0 && ignoreHoursIfZero)
        return fmt::format("{:02}:{:02}", span.minutes(), span.seconds());
    if (hours == 0 || !ignoreMinutesAfterHour)
        return fmt::format("{:02}:{:02}:{:02}", hours, span.minutes(), span.seconds());
    // A started hour counts as a whole one: 1:00:00 gives 1, but 1:00:01 gives 2.
    return Spell({{hours + (span.minutes() > 0 || span.seconds() > 0), HOURS}});
}

std::string FormatTimeSpanLong(TimeSpan span)
{
    span = ClampTimeSpan(span);
    const int days = span.days();
    // A month counts as 30 days, so 45 days are 1 month, 2 weeks and 1 day.
    std::vector<Amount> amounts{{days / 30, MONTHS}, {days % 30 / 7, WEEKS}, {days % 30 % 7, DAYS},
        {span.hours(), HOURS}, {span.minutes(), MINUTES}, {span.seconds(), SECONDS}};
    // Leading zeros go, but the seconds stay even at zero, so the text is never empty. Zeros
    // further in are kept: 1 day and 5 minutes shows 1 day, 0 hours and 5 minutes.
    while (amounts.size() > 1 && amounts.front().count == 0)
        amounts.erase(amounts.begin());
    amounts.resize(std::min<size_t>(amounts.size(), 3));
    return Spell(amounts);
}

std::string NormalizedUnlimitedTime(int minutes)
{
    if (minutes <= 60)
        return fmt::format("{}m", minutes);
    return minutes % 60 == 0 ? fmt::format("{}h", minutes / 60) : fmt::format("{}h {}m", minutes / 60, minutes % 60);
}

DateTime GetNextWeekDay(DateTime start, DayOfWeek day)
{
    // From a Friday to a Monday the difference is -4, which wraps to 3 days ahead.
    return start.AddDays(Wrap(static_cast<int64_t>(day) - static_cast<int>(start.dayOfWeek()), 7));
}

DateTime GetNextWeekDay(DateTime now, DayOfWeek day, int hour, int minute, int second)
{
    constexpr int64_t WEEK = 7 * TimeSpan::TICKS_PER_DAY;
    // Negative when the moment has passed today: on a Monday at 12:00, asking for Monday 10:00
    // gives -2 hours.
    const TimeSpan ahead = GetNextWeekDay(now.date(), day) - now + TimeSpan(hour, minute, second);
    // A C++ remainder keeps the sign, hence the added week and second remainder: -2 hours becomes
    // 6 days and 22 hours, while 0 stays 0 and returns `now` itself.
    return now + TimeSpan::FromTicks((ahead.ticks() % WEEK + WEEK) % WEEK);
}

} // namespace rummage::TimeUtils
