// A moment of the years 1 to 9999, in ticks of 100 ns. It carries no time zone: its clock fields are taken as they
// stand. The default is 0001-01-01 00:00:00, and arithmetic stops at the ends of the range.
#pragma once

#include "engine/values/Enum.h"
#include "engine/values/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace rummage {

NAMED_ENUM(DayOfWeek, SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY);

class DateTime {
public:
    static const DateTime MIN;
    static const DateTime MAX;
    static const DateTime UNIX_EPOCH;

    constexpr DateTime() = default;
    /// Throws std::out_of_range when the fields name no moment; for data, use TryCreate.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> TryCreate(
        int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime FromTicks(int64_t ticks)
    {
        DateTime date;
        date.m_ticks = ticks < 0 ? 0 : ticks > MAX_TICKS ? MAX_TICKS : ticks;
        return date;
    }
    static DateTime FromUnixSeconds(double seconds) { return UNIX_EPOCH.AddSeconds(seconds); }

    /// The device's clock, which the player can set, in universal and in local time.
    static DateTime UtcNow();
    static DateTime Now();
    DateTime ToLocalTime() const;

    /// Reads exactly `format`, made of yyyy, MM, dd, HH, mm, ss, f... and other characters that stand for themselves.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
    /// Reads ISO 8601: "2026-12-15", "2026-12-15 12:00", "2026-12-15T12:00:00.5Z". An offset gives universal time.
    static std::optional<DateTime> Parse(std::string_view text);

    /// Writes a format as ParseExact reads it.
    std::string ToString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;
    /// "2026-12-15T12:00:00Z"
    std::string ToIso8601() const { return ToString("yyyy-MM-ddTHH:mm:ssZ"); }

    constexpr int64_t ticks() const { return m_ticks; }
    constexpr int64_t unixSeconds() const { return m_ticks / TimeSpan::TICKS_PER_SECOND - EPOCH_SECONDS; }
    constexpr int64_t unixMilliseconds() const
    {
        return m_ticks / TimeSpan::TICKS_PER_MILLISECOND - EPOCH_SECONDS * 1000;
    }

    int year() const;
    int month() const;
    int day() const;
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    constexpr int millisecond() const { return timeOfDay().milliseconds(); }
    constexpr DayOfWeek dayOfWeek() const
    {
        return static_cast<DayOfWeek>((m_ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
    }
    /// 1 to 366.
    int dayOfYear() const;
    /// The ISO 8601 week, 1 to 53.
    int isoWeek() const;
    /// Midnight at the start of this day.
    constexpr DateTime date() const { return *this - timeOfDay(); }
    constexpr TimeSpan timeOfDay() const { return TimeSpan::FromTicks(m_ticks % TimeSpan::TICKS_PER_DAY); }
    static int DaysInMonth(int year, int month);

    constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int64_t count) const;
    DateTime AddYears(int count) const { return AddMonths(int64_t{12} * count); }

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const
    {
        return FromTicks((TimeSpan::FromTicks(m_ticks) + span).ticks());
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_ticks - other.m_ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    static constexpr int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;
    static constexpr int64_t EPOCH_SECONDS = 62'135'596'800;

    int64_t m_ticks = 0;
};

inline constexpr DateTime DateTime::MIN;
inline constexpr DateTime DateTime::MAX = DateTime::FromTicks(MAX_TICKS);
inline constexpr DateTime DateTime::UNIX_EPOCH = DateTime::FromTicks(EPOCH_SECONDS * TimeSpan::TICKS_PER_SECOND);

/// Shows a date in a failed test.
void PrintTo(DateTime date, std::ostream* out);

} // namespace rummage
