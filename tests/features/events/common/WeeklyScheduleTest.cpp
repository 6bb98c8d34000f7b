/*
 * Checks which weekly window WeeklySchedule picks for a moment, around its start and its end.
 */
#include "features/events/common/WeeklySchedule.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

TEST(WeeklySchedule, AWindowIsCurrentFromItsStartUntilItsEnd)
{
    const WeeklySchedule schedule{DayOfWeek::MONDAY, 8, TimeSpan::FromHours(48)};
    const DateTime monday(2026, 12, 14, 8);
    // Days from that Monday to the window's start. Before it opens both calls give 0; while it
    // runs Next() already gives 7; at 48 hours, the end itself, CurrentOrNext() moves to 7 too.
    const struct {
        DateTime now;
        int currentInDays, nextInDays;
    } cases[] = {
        {monday.AddDays(-1), 0, 0},
        {monday.AddSeconds(-1), 0, 0},
        {monday, 0, 7},
        {monday.AddHours(48).AddSeconds(-1), 0, 7},
        {monday.AddHours(48), 7, 7},
        {monday.AddDays(6), 7, 7},
    };
    for (const auto& [now, currentInDays, nextInDays] : cases) {
        SCOPED_TRACE(now.ToString());
        EXPECT_EQ(schedule.CurrentOrNext(now).startTime, monday.AddDays(currentInDays));
        EXPECT_EQ(schedule.CurrentOrNext(now).endTime, monday.AddDays(currentInDays + 2));
        EXPECT_EQ(schedule.Next(now).startTime, monday.AddDays(nextInDays));
    }
}

} // namespace
} // namespace rummage
