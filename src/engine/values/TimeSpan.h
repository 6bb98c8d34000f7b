// A signed duration in ticks of 100 ns. Arithmetic stops at the ends of the range and never overflows.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace rummage {

// Keeps `m_ticks` between -INT64_MAX and INT64_MAX. As that range is symmetric, negating a span
// always fits, which subtraction and ToString rely on.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
    static const TimeSpan ZERO;
    static const TimeSpan MAX;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) { }
    // Components may exceed their usual range: (0, 0, 90, 0) is an hour and a half. Each sum stops
    // at the ends of the range.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : TimeSpan(FromDays(days) + FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds))
    {
    }

    static constexpr TimeSpan FromTicks(int64_t ticks)
    {
        TimeSpan span;
        // INT64_MIN has no positive counterpart, so it moves up by one tick.
        span.m_ticks = ticks == INT64_MIN ? -INT64_MAX : ticks;
        return span;
    }
    static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, TICKS_PER_MILLISECOND); }
    static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, TICKS_PER_SECOND); }
    static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, TICKS_PER_MINUTE); }
    static constexpr TimeSpan FromHours(double count) { return FromUnits(count, TICKS_PER_HOUR); }
    static constexpr TimeSpan FromDays(double count) { return FromUnits(count, TICKS_PER_DAY); }

    constexpr int64_t ticks() const { return m_ticks; }

    // The components, each with the sign of the whole.
    constexpr int days() const { return static_cast<int>(m_ticks / TICKS_PER_DAY); }
    // Division cuts toward zero and % keeps the sign, so minus 90 minutes has hours() -1 and
    // minutes() -30.
    constexpr int hours() const { return static_cast<int>(m_ticks / TICKS_PER_HOUR % 24); }
    constexpr int minutes() const { return static_cast<int>(m_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int seconds() const { return static_cast<int>(m_ticks / TICKS_PER_SECOND % 60); }
    constexpr int milliseconds() const { return static_cast<int>(m_ticks / TICKS_PER_MILLISECOND % 1000); }

    constexpr double totalDays() const { return InUnits(TICKS_PER_DAY); }
    constexpr double totalHours() const { return InUnits(TICKS_PER_HOUR); }
    constexpr double totalMinutes() const { return InUnits(TICKS_PER_MINUTE); }
    constexpr double totalSeconds() const { return InUnits(TICKS_PER_SECOND); }
    constexpr double totalMilliseconds() const { return InUnits(TICKS_PER_MILLISECOND); }

    /// "[-][d.]hh:mm:ss"
    std::string ToString() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return FromTicks(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const
    {
        int64_t sum = 0;
        const bool overflows = __builtin_add_overflow(m_ticks, other.m_ticks, &sum);
        // Only two spans of the same sign can overflow, so the sign of this one tells which end
        // was passed.
        return FromTicks(!overflows ? sum : m_ticks > 0 ? INT64_MAX : -INT64_MAX);
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    // The ticks serve as the unit, so the whole part of `factor` multiplies them exactly.
    constexpr TimeSpan operator*(double factor) const { return FromUnits(factor, m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    static constexpr TimeSpan FromUnits(double count, int64_t unit)
    {
        const double ticks = count * static_cast<double>(unit);
        // NaN becomes zero. A zero unit must leave here too: its product passes the range check
        // below however large `count` is, and `count` might then not fit the integer cast.
        if (ticks != ticks || unit == 0)
            return {};
        // The limit lies a little inside the range of int64_t, which leaves room for the rounding
        // of doubles; anything beyond it becomes the end of the range.
        if (ticks >= 9.2e18 || ticks <= -9.2e18)
            return FromTicks(ticks > 0 ? INT64_MAX : -INT64_MAX);
        // Whole units are multiplied as integers, which keeps long spans exact.
        const auto whole = static_cast<int64_t>(count);
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
        // Adding half a tick away from zero before the cast rounds to the nearest:
        // FromMilliseconds(1.00016) has 1 whole and a rest of about 1.6 ticks, giving 10,002.
        return FromTicks(whole * unit + static_cast<int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }
    constexpr double InUnits(int64_t unit) const { return static_cast<double>(m_ticks) / static_cast<double>(unit); }

    int64_t m_ticks = 0;
};

// Defined out here because the class is not yet complete within its own body.
inline constexpr TimeSpan TimeSpan::ZERO;
inline constexpr TimeSpan TimeSpan::MAX = TimeSpan::FromTicks(INT64_MAX);

/// Shows a span in a failed test.
void PrintTo(TimeSpan span, std::ostream* out);

} // namespace rummage
