/*
 * Ties the sale to the rest of the game: it registers the components, adds the manager to the
 * scene and fills the hooks through which the level unlocks the sale and the home screen shows its
 * button, opens its popup and plans its notifications.
 */
#include "features/sales/offers/pickone/PickOneSaleFeature.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/offers/pickone/PickOneSaleButton.h"
#include "features/sales/offers/pickone/PickOneSaleElement.h"
#include "features/sales/offers/pickone/PickOneSaleManager.h"
#include "features/sales/offers/pickone/PickOneSalePopup.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/notifications/NotificationHooks.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

bool OpenIfDue(PickOneSaleManager& sale, HomePanel&)
{
    // A true answer has already been saved as shown, so the popup must follow at once or this
    // window's introduction is lost.
    if (!sale.HandleSalePopup())
        return false;
    PopupManager::instance().Show("pickOneSale", {}, {{"isFromMapIcon", false}});
    return true;
}

constexpr TimeSpan WEEK = TimeSpan::FromDays(7);
/// Hours before the window's end at which the last call comes.
constexpr TimeSpan LAST_CALL = TimeSpan::FromHours(6);

/// The saved window's start, or the same a week on once it has begun, and the last call of the open window.
std::vector<PlannedNotification> PlanNotifications(const PickOneSaleManager& sale)
{
    if (!sale.initialized() || !sale.isUnlocked())
        return {};
    const DateTime now = Clock::utcNow();
    DateTime start = sale.startTime();
    // A window that began two days ago gives a start five days ahead. A start a week or more old
    // is left as it is.
    if (start <= now && start > now - WEEK)
        start += WEEK;
    std::vector<PlannedNotification> plan{{LocalNotificationId::PickOneStarted, start - now}};
    // With ten hours left in the window, the last call is due in four.
    if (sale.status() == PickOneSaleStatus::ACTIVE)
        plan.push_back({LocalNotificationId::PickOneAboutToEnd2, sale.endTime() - LAST_CALL - now});
    return plan;
}

} // namespace

void InstallPickOneSale(Scene& scene)
{
    Components::Register<PickOneSaleButton, PickOneSaleElement, PickOneSalePopup>();
    auto& sale = scene.AddManager<PickOneSaleManager>();
    LevelHooks::unlocks.Fill("pickOneSale", sale, &PickOneSaleManager::TryToUnlock);
    HomeHooks::buttons.Fill("pickOneSale", {"PickOneSaleButton", PLACEMENT::RIGHT, "PICK_ONE_SALE"});
    HomeHooks::autoPopups.Fill("pickOneSale", sale, OpenIfDue);
    // The callback holds a reference to the manager, which must therefore outlive this hook.
    NotificationHooks::sources.Fill("pickOneSale", {.plan = [&sale] { return PlanNotifications(sale); }});
}

} // namespace rummage
