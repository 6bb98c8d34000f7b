/*
 * Works out which days the birthday week covers and caches them for the clock's current year.
 * Queries reach the cache through week(), which recomputes when the year has changed, so Init need
 * not run again. The popup and birthday checks build on today(), and HandlePopup writes to the
 * profile the day and year that later checks compare against.
 */
#include "features/events/orders/calendar/BirthdayWeekManager.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/events/ProfileCalendarWeeks.h"

#include <fmt/core.h>

namespace rummage {

void BirthdayWeekManager::Init()
{
    CalculateBirthdayWeek();
    m_initialized = true;
}

ProfileBirthdayWeek& BirthdayWeekManager::entry()
{
    return Profile::instance().birthdayWeek();
}

void BirthdayWeekManager::CalculateBirthdayWeek() const
{
    if (!Clock::isReady())
        return;
    const int year = Clock::utcNow().year();
    if (year == m_weekYear)
        return;
    // Noted before the date is read, so a year without a configured date is cached too and the
    // config is not read again until the year changes.
    m_weekYear = year;
    const std::string date = Config::instance().GetValue("birthdayWeek.birthdayDate", "");
    const int startHour = Config::instance().GetValue("birthdayWeek.startHour", 0);
    m_week = date.empty() ? std::nullopt
                          : CalendarWeek::Ending(fmt::format("{}-{}", year, date), TimeSpan::FromHours(startHour));
}

const std::optional<CalendarWeek>& BirthdayWeekManager::week() const
{
    CalculateBirthdayWeek();
    return m_week;
}

std::optional<TimeSpan> BirthdayWeekManager::GetDiffFromBirthdayDay() const
{
    if (!week())
        return std::nullopt;
    return Clock::utcNow() - m_week->day();
}

std::optional<int> BirthdayWeekManager::today() const
{
    if (!m_initialized || !isUnlocked() || !Clock::isReady() || !week())
        return std::nullopt;
    return m_week->DayOf(Clock::utcNow());
}

bool BirthdayWeekManager::IsGoingToShowPopup() const
{
    const std::optional<int> day = today();
    if (!day)
        return false;
    const ProfileBirthdayWeek& saved = entry();
    // With day 3 saved this year, day 3 is no longer due but day 4 is; a record from another year
    // makes any day due.
    return saved.lastCollectedYear != Clock::utcNow().year() || saved.lastCollectedDay < *day;
}

bool BirthdayWeekManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    entry().lastCollectedDay = *today();
    entry().lastCollectedYear = Clock::utcNow().year();
    Profile::Save();
    return true;
}

bool BirthdayWeekManager::InBirthdayDay() const
{
    // An empty today() compares unequal to the number, so a locked feature or a missing clock
    // gives false.
    return today() == ACTIVE_DAYS;
}

} // namespace rummage
