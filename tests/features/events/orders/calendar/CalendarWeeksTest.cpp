/*
 * Exercises two week-long calendar events, a countdown to a configured date and a birthday week
 * that returns yearly, against a clock set by hand. Each manager turns the present time into a day
 * number of its week and compares it with the last collected day in the profile to decide whether
 * its popup is due. The countdown's day is taken when it is marked collected, the birthday's as
 * soon as its popup is shown. Tests that change a date or an hour relaunch, so that the managers
 * start from the new setting.
 */
#include "features/events/orders/calendar/BirthdayWeekManager.h"
#include "features/events/orders/calendar/CalendarFeature.h"
#include "features/events/orders/calendar/CountdownEventManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileCalendarWeeks.h"
#include "tests/features/FeatureFixture.h"

#include <fmt/core.h>

namespace rummage {
namespace {

class CalendarWeeksTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        Set("countdownEventWeek.enabled", true);
        Set("countdownEventWeek.minimumLevel", 1);
        Set("countdownEventWeek.date", "20261225");
        Set("birthdayWeek.enabled", true);
        Set("birthdayWeek.minimumLevel", 1);
        Set("birthdayWeek.birthdayDate", "0315");
        Launch();
    }

    void InstallFeatures() override
    {
        InstallCountdownWeek(scene());
        InstallBirthdayWeek(scene());
    }

    static CountdownEventManager& countdown() { return CountdownEventManager::instance(); }
    static BirthdayWeekManager& birthday() { return BirthdayWeekManager::instance(); }
};

TEST_F(CalendarWeeksTest, TheCountdownIsDueOnceOnEachDayOfItsWeekAndNeverBeforeOrAfter)
{
    struct Case {
        DateTime now;
        std::optional<int> day;
    };
    // Day 0 is eight days before the date: 25 - 8 = 17 December. The date itself is day 8 and
    // lasts to its final second, so the week has nine days, and there is no day number outside it.
    const Case cases[] = {
        {{2026, 12, 16, 23, 59, 59}, std::nullopt},
        {{2026, 12, 17}, 0},
        {{2026, 12, 18}, 1},
        {{2026, 12, 24, 23, 59, 59}, 7},
        {{2026, 12, 25}, 8},
        {{2026, 12, 25, 23, 59, 59}, 8},
        {{2026, 12, 26}, std::nullopt},
    };
    for (const Case& c : cases) {
        m_now = c.now;
        EXPECT_EQ(countdown().dayInEvent(), c.day) << c.now.ToString();
        EXPECT_EQ(countdown().IsGoingToShowPopup(), c.day.has_value()) << c.now.ToString();
    }

    // Collected on the 20th, day 3: nothing more that day, and the day missed before it is never made up.
    m_now = {2026, 12, 20, 9};
    countdown().MarkCollected(*countdown().dayInEvent());
    EXPECT_FALSE(countdown().HandlePopup());
    m_now = {2026, 12, 21, 9};
    EXPECT_TRUE(countdown().HandlePopup());
    EXPECT_EQ(countdown().dayInEvent(), 4);
}

TEST_F(CalendarWeeksTest, ACountdownDayCollectedInAnotherWeekIsDueAgainInTheNewOne)
{
    m_now = {2026, 12, 21, 9};
    // Day 4 is 21 December, counted from the 17th. The same number comes up again below in another
    // week.
    countdown().MarkCollected(4);
    Profile::Save();
    EXPECT_FALSE(countdown().IsGoingToShowPopup());

    Set("countdownEventWeek.date", "20270201");
    // With the date on 1 February, day 0 is 24 January and the 28th is day 4, equal to the
    // collected day still in the profile. The day number alone would call it taken, so the week
    // has to be compared as well.
    m_now = {2027, 1, 28, 9};
    Relaunch();
    EXPECT_EQ(countdown().dayInEvent(), 4);
    EXPECT_EQ(CountdownEventManager::entry().lastCollectedDay, 4);
    EXPECT_TRUE(countdown().IsGoingToShowPopup());
}

TEST_F(CalendarWeeksTest, AWeekWithoutADateOrBelowItsLevelOrWithoutTheClockStaysOff)
{
    m_now = {2026, 12, 20};
    // Some of these cannot be read as a date. "00010101" can, but a week leading up to the first
    // day of the calendar would begin before it. The manager still counts as initialized and
    // simply has no week.
    for (const char* date : {"", "2026", "soon", "00010101"}) {
        Set("countdownEventWeek.date", date);
        Set("birthdayWeek.birthdayDate", date);
        Relaunch();
        EXPECT_TRUE(countdown().initialized()) << date;
        EXPECT_FALSE(countdown().week()) << date;
        EXPECT_FALSE(countdown().IsGoingToShowPopup()) << date;
        EXPECT_FALSE(birthday().week()) << date;
        EXPECT_FALSE(birthday().HandlePopup()) << date;
        EXPECT_FALSE(birthday().InBirthdayDay()) << date;
    }

    Set("countdownEventWeek.date", "20261225");
    Set("countdownEventWeek.minimumLevel", 30);
    Relaunch();
    EXPECT_FALSE(countdown().IsGoingToShowPopup());
    // No relaunch is needed here: the level and the clock are looked at on each call. A saved
    // level of 29 satisfies a minimum of 30.
    Profile::instance().progress().savedLevel = 29;
    EXPECT_TRUE(countdown().IsGoingToShowPopup());
    m_isClockReady = false;
    EXPECT_FALSE(countdown().IsGoingToShowPopup());
}

TEST_F(CalendarWeeksTest, TheBirthdayWeekTakesItsDayWhenShownAndComesAgainNextYear)
{
    // The birthday is 15 March, so day 0 is the 7th and the evening of the 6th is still outside.
    m_now = {2027, 3, 6, 23};
    EXPECT_FALSE(birthday().IsGoingToShowPopup());
    m_now = {2027, 3, 7};
    EXPECT_TRUE(birthday().HandlePopup());
    EXPECT_EQ(BirthdayWeekManager::entry().lastCollectedDay, 0);
    EXPECT_FALSE(birthday().IsGoingToShowPopup());

    // Seen on day 5 and left at once: the day is taken all the same, and the days missed are not given.
    m_now = {2027, 3, 12, 18};
    EXPECT_TRUE(birthday().HandlePopup());
    Relaunch();
    EXPECT_EQ(BirthdayWeekManager::entry().lastCollectedDay, 5);
    EXPECT_EQ(BirthdayWeekManager::entry().lastCollectedYear, 2027);
    EXPECT_FALSE(birthday().IsGoingToShowPopup());

    m_now = {2027, 3, 15, 12};
    EXPECT_TRUE(birthday().InBirthdayDay());
    EXPECT_TRUE(birthday().HandlePopup());
    m_now = {2027, 3, 16};
    EXPECT_FALSE(birthday().InBirthdayDay());
    EXPECT_FALSE(birthday().IsGoingToShowPopup());

    // 10 March is day 3, lower than the day 8 taken the year before. It is due because the saved
    // year differs, and both day and year are then replaced.
    m_now = {2028, 3, 10};
    EXPECT_TRUE(birthday().HandlePopup());
    EXPECT_EQ(BirthdayWeekManager::entry().lastCollectedDay, 3);
    EXPECT_EQ(BirthdayWeekManager::entry().lastCollectedYear, 2028);
}

TEST_F(CalendarWeeksTest, TheBirthdaysStartHourMovesEveryBoundary)
{
    // The birthday now runs from 11:00 on the 15th up to, but not including, 11:00 on the 16th.
    Set("birthdayWeek.startHour", 11);
    Relaunch();
    m_now = {2027, 3, 15, 10, 59, 59};
    EXPECT_FALSE(birthday().InBirthdayDay());
    m_now = {2027, 3, 15, 11};
    EXPECT_TRUE(birthday().InBirthdayDay());
    m_now = {2027, 3, 16, 10, 59, 59};
    EXPECT_TRUE(birthday().InBirthdayDay());
    m_now = {2027, 3, 16, 11};
    EXPECT_FALSE(birthday().InBirthdayDay());
    EXPECT_FALSE(birthday().IsGoingToShowPopup());
}

TEST_F(CalendarWeeksTest, ABirthdayEarlyInJanuaryIsCountedFromTheNewYear)
{
    // The eight days before 3 January begin on 26 December, yet the birthday is looked for in the
    // clock's own year. On 30 December 2026 that is January 2026, long over; on 1 January 2027 the
    // week is found with day 6 already reached, so days 0 to 5 are never offered.
    Set("birthdayWeek.birthdayDate", "0103");
    m_now = {2026, 12, 30};
    Relaunch();
    // The week of this year's birthday is long past.
    EXPECT_FALSE(birthday().IsGoingToShowPopup());
    m_now = {2027, 1, 1, 8};
    EXPECT_TRUE(birthday().HandlePopup());
    EXPECT_EQ(BirthdayWeekManager::entry().lastCollectedDay, 6);
}

} // namespace
} // namespace rummage
