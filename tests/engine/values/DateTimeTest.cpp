/*
 * Checks the date type at the edges of its range, in the calendar's odd cases and when reading
 * text, and then its clock against simulated frames. Except for the clock, the tests need no
 * engine and work on plain values.
 */
#include "engine/values/DateTime.h"

#include "tests/support/EngineTest.h"

namespace rummage {

TEST(DateTime, CountsTicksFromYearOne)
{
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MAX.ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime().ToString("ddMMyyyy"), "01010001");
    EXPECT_EQ(DateTime(2026, 12, 15).dayOfWeek(), DayOfWeek::TUESDAY);
    // February has no 31st, so the day drops to the last one of the month, the 29th in a leap
    // year, and the hour is kept.
    EXPECT_EQ(DateTime(2024, 1, 31, 5).AddMonths(1), DateTime(2024, 2, 29, 5));
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheRange)
{
    const DateTime today(2026, 12, 15);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MIN);
    // Far more than the ticks can hold, so the sum has to be limited before it becomes an integer.
    // NaN, by contrast, changes nothing.
    EXPECT_EQ(today.AddSeconds(1e300), DateTime::MAX);
    EXPECT_EQ(today.AddSeconds(NAN), today);
    EXPECT_EQ(today.AddYears(-5000), DateTime::MIN);
    EXPECT_EQ(TimeSpan::MAX + TimeSpan::MAX, TimeSpan::MAX);
}

TEST(DateTime, IsoWeeksCrossTheNewYear)
{
    // An ISO week belongs to the year of its Thursday: this Monday already counts to 2025, while 3
    // January 2027 is still in week 53 of 2026.
    EXPECT_EQ(DateTime(2024, 12, 30).isoWeek(), 1);
    EXPECT_EQ(DateTime(2025, 1, 6).isoWeek(), 2);
    EXPECT_EQ(DateTime(2027, 1, 3).isoWeek(), 53);
    EXPECT_EQ(DateTime::MIN.isoWeek(), 1);
    EXPECT_EQ(DateTime::MAX.isoWeek(), 52);
}

TEST(DateTime, ParsesOnlyRealDates)
{
    const DateTime noon(2026, 12, 15, 12);
    EXPECT_EQ(DateTime::ParseExact("2026-12-15 12:00:00.250000", "yyyy-MM-dd HH:mm:ss.ffffff"), noon.AddSeconds(0.25));
    // An offset is taken off to reach UTC: 06:30 at -05:30 is noon. Text without a zone is read as
    // UTC.
    for (const char* text : {"2026-12-15T12:00:00Z", "2026-12-15 12:00", "2026-12-15T06:30:00.0-05:30"})
        EXPECT_EQ(DateTime::Parse(text), noon) << text;
    for (const char* text :
        {"", "2026-12", "2026-02-30", "0000-01-01", "2026-12-15T24:00", "2026-12-15T12:00+", "2026-12-1x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

using DeviceClock = EngineTest;

TEST_F(DeviceClock, FollowsTheSimulatedFrames)
{
    const DateTime start = DateTime::UtcNow();
    RunFor(2);
    EXPECT_EQ(start.date(), DateTime(2026, 12, 15));
    // Now is compared with a start taken from UtcNow, which works because local time has no offset
    // from UTC here.
    EXPECT_NEAR((DateTime::Now() - start).totalSeconds(), 2, 0.02);
}

} // namespace rummage
