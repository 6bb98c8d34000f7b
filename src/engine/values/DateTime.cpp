/*
 * Converts between tick counts, calendar fields and text. Fields are checked in TryCreate, which
 * the constructor, ParseExact and, through the constructor, AddMonths rely on. ParseExact and
 * ToString both walk a format run by run of equal letters; Parse cuts a format to fit its text and
 * hands both to ParseExact, which ParseOffset uses again for the zone. Ticks are never negative,
 * so plain division and remainder split them into days and time of day.
 */
#include "engine/values/DateTime.h"

#include "engine/values/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <ostream>
#include <stdexcept>

namespace rummage {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
// A letter's place here is its index in the field arrays of ParseExact and ToString, so all three
// must keep the same order.
constexpr std::string_view FIELD_LETTERS = "yMdHms";
constexpr size_t FRACTION_DIGITS = 7;

chrono::year_month_day Calendar(DateTime date)
{
    return FIRST_DAY + chrono::days(date.ticks() / TimeSpan::TICKS_PER_DAY);
}

/// Appends a number that is not negative, with zeros in front up to `width` digits.
void AppendPadded(std::string& text, int64_t value, size_t width)
{
    std::array<char, 20> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const auto count = static_cast<size_t>(end - digits.data());
    // A number longer than the width is written whole: 2026 under "yy" stays 2026.
    text.append(width > count ? width - count : 0, '0');
    text.append(digits.data(), count);
}

/// Takes the run of one character off the front of a format.
std::string_view TakeRun(std::string_view& format)
{
    // In the last run no other character follows, so the search gives npos and substr takes the
    // rest. The format must not be empty, because front() reads it.
    const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
    format.remove_prefix(run.size());
    return run;
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

TimeSpan Fraction(std::string_view digits)
{
    std::string ticks(digits);
    // Digits count from the left, so "5" becomes 5000000 ticks, half a second; digits after the
    // seventh are cut off.
    ticks.resize(FRACTION_DIGITS, '0');
    return TimeSpan::FromTicks(ParseInt(ticks).value_or(0));
}

/// How far ahead of universal time "Z", "+02:00" or "-0530" is.
std::optional<TimeSpan> ParseOffset(std::string_view text)
{
    if (text == "Z")
        return TimeSpan::ZERO;
    // ParseExact wants equal lengths, so at most one format fits: "-0530" fits HHmm and gives
    // minus 5 hours 30 minutes.
    for (const char* format : {"HH:mm", "HHmm", "HH"}) {
        if (const auto time = DateTime::ParseExact(text.substr(1), format); time && text[0] != 'Z')
            return text[0] == '-' ? -time->timeOfDay() : time->timeOfDay();
    }
    return std::nullopt;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto date = TryCreate(year, month, day, hour, minute, second);
    if (!date)
        throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{} is no date", year, month, day, hour, minute, second));
    *this = *date;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month))
        || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - FIRST_DAY;
    return DateTime() + TimeSpan(static_cast<int>(days.count()), hour, minute, second);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format)
{
    if (text.size() != format.size())
        return std::nullopt;
    // Fields that the format leaves out keep these values, so "HH:mm" gives a time on 0001-01-01,
    // from which ParseOffset takes the time of day.
    std::array fields{1, 1, 1, 0, 0, 0};
    TimeSpan fraction;
    while (!format.empty()) {
        const std::string_view run = TakeRun(format);
        // TakeRun has already shortened the format, so what is left of it tells where the run
        // began: for the "mm" of "HH:mm", 5 - 0 - 2 = 3.
        const std::string_view piece = text.substr(text.size() - format.size() - run.size(), run.size());
        const size_t field = FIELD_LETTERS.find(run[0]);
        // A number too long for an int becomes -1, which TryCreate refuses in each field.
        if (field != text.npos && IsDigits(piece))
            fields[field] = ParseInt(piece).value_or(-1);
        else if (run[0] == 'f' && IsDigits(piece))
            fraction = Fraction(piece);
        else if (field != text.npos || run[0] == 'f' || piece != run)
            return std::nullopt;
    }
    const auto date = TryCreate(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    return date ? std::optional(*date + fraction) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    text = Trim(text);
    // The search starts behind the date, whose own hyphens would otherwise pass for an offset.
    const size_t zone = text.find_first_of("Z+-", std::string_view("yyyy-MM-dd").size());
    const auto offset = zone == text.npos ? TimeSpan::ZERO : ParseOffset(text.substr(zone));
    const std::string local = Replace(text.substr(0, zone), "T", " ");

    std::string format = "yyyy-MM-dd HH:mm:ss.";
    // Cuts the format for a shorter text and adds an f for each further digit: 21 characters give
    // "yyyy-MM-dd HH:mm:ss.f".
    format.resize(local.size(), 'f');
    // The cut can fall inside a field: "2026-12-15 12:0" leaves a single m and would otherwise
    // pass as minute 0.
    const bool endsOnField
        = format.ends_with("dd") || format.ends_with("mm") || format.ends_with("ss") || format.ends_with('f');
    const auto date = ParseExact(local, format);
    return date && offset && endsOnField ? std::optional(*date - *offset) : std::nullopt;
}

std::string DateTime::ToString(std::string_view format) const
{
    // The save file writes many dates, so the calendar is worked out once and the digits are written by hand.
    const chrono::year_month_day calendar = Calendar(*this);
    const std::array<int64_t, 6> fields{static_cast<int>(calendar.year()), static_cast<unsigned>(calendar.month()),
        static_cast<unsigned>(calendar.day()), hour(), minute(), second()};
    std::string text;
    text.reserve(format.size());
    while (!format.empty()) {
        const std::string_view run = TakeRun(format);
        if (const size_t field = FIELD_LETTERS.find(run[0]); field != run.npos) {
            AppendPadded(text, fields[field], run.size());
        } else if (run[0] == 'f') {
            std::string fraction;
            // Padding comes before the cut because leading zeros count: 50 ms are 500000 ticks,
            // "0500000", and "ff" writes "05".
            AppendPadded(fraction, m_ticks % TimeSpan::TICKS_PER_SECOND, FRACTION_DIGITS);
            text += std::string_view(fraction).substr(0, run.size());
        } else {
            text += run;
        }
    }
    return text;
}

int DateTime::year() const
{
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::month() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::day() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

int DateTime::dayOfYear() const
{
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

int DateTime::isoWeek() const
{
    // A week belongs to the year of its Thursday.
    const int sinceMonday = (static_cast<int>(dayOfWeek()) + 6) % 7;
    // Moves to the Thursday, then counts sevens from 1 January. Friday 2027-01-01 is 4 days past
    // Monday, so it goes back one day to 2026-12-31, day 365, and 364 / 7 + 1 is week 53.
    return (AddDays(3 - sinceMonday).dayOfYear() - 1) / 7 + 1;
}

int DateTime::DaysInMonth(int year, int month)
{
    return static_cast<int>(
        static_cast<unsigned>((chrono::year(year) / std::clamp(month, 1, 12) / chrono::last).day()));
}

DateTime DateTime::AddMonths(int64_t count) const
{
    // Counts months from year 0. The limit exceeds the 119,988 months of the whole range, so it
    // prevents overflow without changing a result.
    const int64_t months = year() * 12 + month() - 1 + std::clamp<int64_t>(count, -120'000, 120'000);
    const auto newYear = static_cast<int>(months / 12);
    const auto newMonth = static_cast<int>(months % 12) + 1;
    if (newYear < 1 || newYear > 9999)
        return count < 0 ? MIN : MAX;
    // 31 January 2026 plus one month takes min(31, 28) and lands on 28 February, with the time of
    // day put back.
    return DateTime(newYear, newMonth, std::min(day(), DaysInMonth(newYear, newMonth))) + timeOfDay();
}

void PrintTo(DateTime date, std::ostream* out)
{
    *out << date.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}

} // namespace rummage
