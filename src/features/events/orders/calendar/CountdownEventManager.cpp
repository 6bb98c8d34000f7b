/*
 * Places the server's time in the configured week and compares today's number with the last
 * collected day in the profile to decide whether a popup is due. Init() has to run first, as it
 * reads the week.
 */
#include "features/events/orders/calendar/CountdownEventManager.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/events/ProfileCalendarWeeks.h"

namespace rummage {

void CountdownEventManager::Init()
{
    m_week = CalendarWeek::Ending(Config::instance().GetValue(Key("date"), ""));
    m_initialized = true;
}

ProfileCountdownEventWeek& CountdownEventManager::entry()
{
    return Profile::instance().countdownEventWeek();
}

std::optional<int> CountdownEventManager::dayInEvent() const
{
    if (!m_week || !Clock::isReady())
        return std::nullopt;
    return m_week->DayOf(Clock::utcNow());
}

std::optional<TimeSpan> CountdownEventManager::GetDiffFromCountdownEventDay() const
{
    if (!m_week)
        return std::nullopt;
    // Negative before the day begins: twelve hours ahead of it gives minus twelve hours.
    return Clock::utcNow() - m_week->day();
}

bool CountdownEventManager::IsGoingToShowPopup() const
{
    const std::optional<int> day = m_initialized && isUnlocked() ? dayInEvent() : std::nullopt;
    if (!day)
        return false;
    const ProfileCountdownEventWeek& saved = entry();
    // The saved day counts for the saved week alone, so a newly configured date starts afresh.
    // Within one week, a saved 3 makes day 4 due but not day 3.
    return saved.lastCollectedEvent != m_week->day() || saved.lastCollectedDay < *day;
}

void CountdownEventManager::MarkCollected(int day)
{
    if (!m_week)
        return;
    entry().lastCollectedDay = day;
    entry().lastCollectedEvent = m_week->day();
}

std::string CountdownEventManager::PartsName()
{
    return Config::instance().GetValue("countdownEventWeek.rewardOverlayContainer", "");
}

} // namespace rummage
