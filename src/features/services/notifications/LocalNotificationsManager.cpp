/*
 * Queues the local notifications that the player opened and plans new ones for each absence. A
 * pause runs ScheduleAll, which wipes the device's plan and rebuilds it through Schedule from
 * debug requests, return reminders and the features' sources, in that order; a resume cancels it.
 * Opened ones enter through Receive at the back of the queue and leave at the front through
 * TakeOldest, before which isOldestWaitingForClock tells the caller whether to hold back.
 */
#include "features/services/notifications/LocalNotificationsManager.h"

#include "analytics/AnalyticsManager.h"
#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/Application.h"
#include "engine/scene/Time.h"
#include "engine/values/Random.h"
#include "features/services/notifications/ReturnReminders.h"
#include "home/notifications/NotificationHooks.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"

#include <algorithm>

#include <fmt/core.h>

namespace rummage {
namespace {

std::string Text(LocalNotificationId id, std::string_view part)
{
    return StringManager::GetString(fmt::format("notification{}{}", LocalNotificationIds::NameOf(id), part));
}

} // namespace

void LocalNotificationsManager::Init()
{
    // Whatever was planned for while the player was away has no more use.
    Notifications::current().CancelAll();
    // A notification that started the game is read from the launch data here, while those opened
    // later come through the subscription below.
    if (const auto& launch = Notifications::launch(); launch && launch->kind == Notification::Kind::LOCAL)
        Receive(*launch);
    Notifications::OnReceived.Subscribe(this, &LocalNotificationsManager::Receive);
    Application::OnPause.Subscribe(this, &LocalNotificationsManager::OnApplicationPause);
    m_initialized = true;
}

LocalNotificationId LocalNotificationsManager::TakeOldest()
{
    const LocalNotificationId id = LocalNotificationIds::Named(m_notifications.front().id);
    m_notifications.pop_front();
    // The next in the queue starts its own wait, rather than inheriting the time its predecessor
    // used up.
    m_clockWaitStart = -1;
    return id;
}

bool LocalNotificationsManager::isOldestWaitingForClock()
{
    if (m_notifications.empty() || Clock::isReady())
        return false;
    const LocalNotificationId id = LocalNotificationIds::Named(m_notifications.front().id);
    bool needsClock = false;
    // A single source that opens this kind and needs the clock is enough to make it wait.
    for (const auto& source : NotificationHooks::sources)
        needsClock |= source.value.needsClock && std::ranges::find(source.value.opens, id) != source.value.opens.end();
    if (!needsClock)
        return false;
    const double now = Time::realTimeSinceStartup();
    // The wait is counted from the first question, not from the arrival. First asked at 100 s, it
    // holds until 105 s and then gives up, even if the clock is still not ready.
    if (m_clockWaitStart < 0)
        m_clockWaitStart = now;
    return now - m_clockWaitStart < CLOCK_PATIENCE;
}

void LocalNotificationsManager::ScheduleDebugNotification(int id)
{
    if (LocalNotificationIds::IsKind(id))
        m_debugNotifications.push_back(static_cast<LocalNotificationId>(id));
}

void LocalNotificationsManager::Receive(const Notification& notification)
{
    if (notification.kind != Notification::Kind::LOCAL)
        return;
    m_notifications.push_back(notification);
    AnalyticsManager::ReportEvent("localNotificationOpened",
        Json::Object({{"notificationName", notification.id},
            {"notificationId", static_cast<int>(LocalNotificationIds::Named(notification.id))}}));
}

void LocalNotificationsManager::OnApplicationPause(bool paused)
{
    if (paused)
        ScheduleAll();
    else
        Notifications::current().CancelAll();
}

void LocalNotificationsManager::ScheduleAll()
{
    Notifications::current().CancelAll();
    m_scheduled.clear();
    // Leaving here, after the cancel, keeps the device empty when the player has turned
    // notifications off. The debug requests stay in their list for a later pause that does
    // schedule.
    if (!Profile::instance().settings().general.notifications)
        return;
    // A tester's request comes first: it takes the place of a reminder of the same kind for this absence.
    for (const LocalNotificationId id : std::exchange(m_debugNotifications, {}))
        Schedule(id, DEBUG_DELAY);
    const Config& config = Config::instance();
    const int variant = Random::shared().Range(0, ReturnReminders::MOTIVATIONAL_VARIANTS);
    for (const PlannedNotification& reminder : ReturnReminders::Plan(DateTime::Now(),
             config.GetValue("notifications.minHour", 10), config.GetValue("notifications.maxHour", 21), variant))
        Schedule(reminder.id, reminder.after);
    // The sources come last, so a kind already planned above keeps its earlier time.
    for (const auto& source : NotificationHooks::sources) {
        for (const PlannedNotification& planned : source.value.plan())
            Schedule(planned.id, planned.after);
    }
}

void LocalNotificationsManager::Schedule(LocalNotificationId id, TimeSpan after)
{
    // The device keeps one of a kind: a second would take the first one's place.
    if (after <= TimeSpan() || !LocalNotificationIds::IsKind(static_cast<int>(id))
        || std::ranges::find(m_scheduled, id) != m_scheduled.end())
        return;
    // Only kinds that pass the checks are noted, so a planned time of zero or less does not block
    // a later entry of the same kind.
    m_scheduled.push_back(id);
    Notifications::current().Schedule({.name = std::string(LocalNotificationIds::NameOf(id)),
        .number = static_cast<int>(id),
        .title = Text(id, "Title"),
        .body = Text(id, "Body"),
        .after = after});
}

} // namespace rummage
