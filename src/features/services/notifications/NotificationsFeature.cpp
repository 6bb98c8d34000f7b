#include "features/services/notifications/NotificationsFeature.h"

#include "ads/AdsHooks.h"
#include "economy/lives/LivesManager.h"
#include "engine/scene/Scene.h"
#include "features/services/notifications/LocalNotificationsManager.h"
#include "gameflow/GameScreenHooks.h"
#include "home/HomeHooks.h"
#include "home/notifications/NotificationHooks.h"

#include <algorithm>

namespace rummage {
namespace {

/// One a pass: the feature whose kind it is answers it, and any other only brings the player home. One whose answer
/// reads the server's clock holds the chain, shown nothing, until the clock is ready or has been waited for long
/// enough: on a start from it the clock is often still on its way.
StepAnswer OpenOldest(LocalNotificationsManager& manager, HomePanel& panel)
{
    if (!manager.hasNotifications())
        return false;
    if (manager.isOldestWaitingForClock())
        return StepAnswer::ACTED_WITHOUT_LIKE_US_SKIP;
    const LocalNotificationId id = manager.TakeOldest();
    for (const auto& source : NotificationHooks::sources) {
        if (source.value.open && std::ranges::find(source.value.opens, id) != source.value.opens.end())
            source.value.open(panel, id);
    }
    return true;
}

std::vector<PlannedNotification> PlanLives()
{
    return {{LocalNotificationId::LivesFull, LivesManager::instance().timeToFullRecharge()}};
}

} // namespace

void InstallNotifications(Scene& scene)
{
    auto& manager = scene.AddManager<LocalNotificationsManager>();
    HomeHooks::unskippablePopups.Fill("localNotification", manager, OpenOldest);
    AdsHooks::notificationWaits.Fill(manager, &LocalNotificationsManager::hasNotifications);
    // A level in play has no use for them, and lets one go each frame.
    GameScreenHooks::idleFrame.Fill([&manager] {
        if (manager.hasNotifications())
            manager.TakeOldest();
    });
    NotificationHooks::sources.Fill("lives", {.plan = PlanLives});
}

} // namespace rummage
