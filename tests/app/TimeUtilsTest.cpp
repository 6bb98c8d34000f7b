/*
 * Pins down the texts that TimeUtils makes from time spans and the way it finds the next given
 * weekday. The formatting test starts a StringManager first, while the weekday test works on dates
 * alone.
 */
#include "app/TimeUtils.h"

#include "app/strings/StringManager.h"
#include "tests/support/EngineTest.h"

namespace rummage {

using namespace TimeUtils;
using TimeUtilsTest = EngineTest;

TEST_F(TimeUtilsTest, FormatsCountdowns)
{
    auto& strings = scene().AddManager<StringManager>();
    strings.Init();

    // Each expected text joins six results with bars: short, medium, medium with its first, second
    // and third flag set in turn, and long. A negative span counts as zero. The second flag rounds
    // up to whole hours, so 3:00:00 gives "3h" but one second more gives "4h". From 24 hours on,
    // the medium forms change to days, while the short form goes on counting hours: 8 days and
    // 5:30 are 197:30:00.
    const struct {
        TimeSpan span;
        const char* expected;
    } CASES[] = {
        {{0, 0, -5}, "0:00|00:00:00|00:00|00:00:00|00:00|0s"},
        {{0, 5, 3}, "5:03|00:05:03|00:05|00:05:03|05:03|5m 3s"},
        {{3, 0, 0}, "3:00:00|03:00:00|03:00|3h|03:00:00|3h 0m 0s"},
        {{3, 0, 1}, "3:00:01|03:00:01|03:00|4h|03:00:01|3h 0m 1s"},
        {{24, 0, 0}, "24:00:00|1d|1d|1d|1d|1d 0h 0m"},
        {{8, 5, 30, 0}, "197:30:00|8d 5h|8d 5h|8d 5h|8d 5h|1w 1d 5h"},
        {{45, 0, 0, 0}, "1080:00:00|45d|45d|45d|45d|1mo 2w 1d"},
    };
    for (const auto& [span, expected] : CASES) {
        EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}|{}", FormatTimeSpanShort(span), FormatTimeSpanMedium(span),
                      FormatTimeSpanMedium(span, true), FormatTimeSpanMedium(span, false, true),
                      FormatTimeSpanMedium(span, false, false, true), FormatTimeSpanLong(span)),
            expected);
    }
    // The input is in minutes: 60 is still shown as minutes, 120 as whole hours and 61 as hours
    // and minutes.
    EXPECT_EQ(NormalizedUnlimitedTime(60) + NormalizedUnlimitedTime(120) + NormalizedUnlimitedTime(61), "60m2h1h 1m");
}

TEST_F(TimeUtilsTest, TheNextWeekdayMayBeNow)
{
    const DateTime monday(2026, 12, 14, 11);
    EXPECT_EQ(GetNextWeekDay(monday, DayOfWeek::MONDAY), monday);
    EXPECT_EQ(GetNextWeekDay(monday, DayOfWeek::SUNDAY), monday.AddDays(6));
    // With an hour given, that exact moment still counts as next; a second later the answer moves
    // on a full week.
    EXPECT_EQ(GetNextWeekDay(monday, DayOfWeek::MONDAY, 11), monday);
    EXPECT_EQ(GetNextWeekDay(monday.AddSeconds(1), DayOfWeek::MONDAY, 11), monday.AddDays(7));
}

} // namespace rummage
