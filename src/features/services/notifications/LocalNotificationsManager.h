// The local notifications: on every pause it asks the device to show the return reminders and what the features plan,
// while the player allows notifications, and takes them all back when the game comes to the front. It also keeps the
// notifications that the player opened the game with, until the home screen or a level has dealt with them.
#pragma once

#include "base/managers/ManagerBase.h"
#include "home/notifications/LocalNotificationId.h"
#include "platform/Notifications.h"

#include <deque>
#include <vector>

namespace rummage {

class LocalNotificationsManager : public ManagerBase, public Singleton<LocalNotificationsManager> {
public:
    /// How long after the pause the debug page's notifications are shown.
    static constexpr TimeSpan DEBUG_DELAY = TimeSpan::FromSeconds(5);
    /// Real seconds that the oldest waits for the server's clock, when its answer reads it, before it is answered
    /// without.
    static constexpr double CLOCK_PATIENCE = 5;

    void Init() override;

    /// Those that the player opened the game with or tapped while it was away, oldest first.
    std::deque<Notification>& notifications() { return m_notifications; }
    /// One waits to be dealt with; no interstitial greets the return that it made.
    bool hasNotifications() const { return !m_notifications.empty(); }
    /// Takes the oldest off the queue, which must not be empty: its kind, None when its name is no kind's.
    LocalNotificationId TakeOldest();
    /// The answer to the oldest reads the server's clock, which is not ready yet, and it has waited less than
    /// CLOCK_PATIENCE since it was first asked about.
    bool isOldestWaitingForClock();

    /// For the debug page: the kind is shown a few seconds after the next pause that schedules, once, in place of what
    /// that pause would plan of the same kind. A number that is no kind is ignored.
    void ScheduleDebugNotification(int id);
    const std::vector<LocalNotificationId>& debugNotifications() const { return m_debugNotifications; }

private:
    void Receive(const Notification& notification);
    void OnApplicationPause(bool paused);
    /// Everything is planned again from the state at this pause.
    void ScheduleAll();
    void Schedule(LocalNotificationId id, TimeSpan after);

    std::deque<Notification> m_notifications;
    std::vector<LocalNotificationId> m_debugNotifications;
    std::vector<LocalNotificationId> m_scheduled;
    /// When the oldest began to wait for the clock, in real seconds since start-up; negative while none waits.
    double m_clockWaitStart = -1;
};

} // namespace rummage
