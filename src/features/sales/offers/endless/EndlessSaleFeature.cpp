/*
 * Wires the two step-by-step sales into the scene: each installer adds its manager, then fills the
 * hook tables of the level, the home screen and the notifications with callbacks on it. The weekly
 * sale can open by itself, from a deep link or from one of its notifications, and each of these
 * asks the manager first. The window and the day of the last automatic popup live in the manager,
 * and no state is kept here. The callbacks hold references to the managers, which must therefore
 * outlive the hook entries.
 */
#include "features/sales/offers/endless/EndlessSaleFeature.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/offers/catalogue/DatedSaleNotifications.h"
#include "features/sales/offers/endless/CustomEndlessSaleButton.h"
#include "features/sales/offers/endless/CustomEndlessSaleManager.h"
#include "features/sales/offers/endless/CustomEndlessSalePopup.h"
#include "features/sales/offers/endless/EndlessSaleButton.h"
#include "features/sales/offers/endless/EndlessSaleDress.h"
#include "features/sales/offers/endless/EndlessSaleManager.h"
#include "features/sales/offers/endless/EndlessSalePopup.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/notifications/NotificationHooks.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

constexpr std::string_view DEEP_LINK = "endless_sale";
constexpr std::string_view POPUP = "endlessSale";

/// The popup of the sale as an occasion may dress it.
std::string PopupName()
{
    // An empty popupID means that no occasion dresses the popup, so the plain name is used.
    const EndlessSaleDress dress = EndlessSaleDress::Current();
    return dress.popupID.empty() ? std::string(POPUP) : dress.popupID;
}

/// Its "seasonalID": the occasion's, where it dresses the popup.
std::string SeasonalID()
{
    const EndlessSaleDress dress = EndlessSaleDress::Current();
    return dress.popupID.empty() ? std::string() : dress.seasonalID;
}

bool CanOpen(const EndlessSaleManager& sale)
{
    // A sale that is over still passes, so a link can open the popup between two windows; a locked
    // or offline one is refused.
    return sale.isUnlocked() && sale.status() != EndlessSaleStatus::OFFLINE;
}

/// The link's request is among the popups due only where it opens one, so that it never holds the play button back.
bool IsRequested(const EndlessSaleManager& sale, HomePanel& panel)
{
    return CanOpen(sale) && panel.requests().Get<std::string>("show") == DEEP_LINK;
}

bool OpenIfDue(EndlessSaleManager& sale, HomePanel&)
{
    // This call both asks and records today as the day of the popup, so it belongs directly before
    // showing it.
    if (!sale.HandleForceEventPopup())
        return false;
    PopupManager::instance().Show(PopupName());
    return true;
}

std::vector<PlannedNotification> PlanNotifications(const EndlessSaleManager& sale)
{
    using enum LocalNotificationId;
    if (!sale.initialized() || !sale.isUnlocked())
        return {};
    std::vector<PlannedNotification> plan;
    // Without a clock or a calculated window there is no start to count from.
    if (Clock::isReady() && sale.endTime() != DateTime::MIN) {
        // A window that has already begun announces the next one instead: a start 24 hours ago
        // gives -24 h, and seven days more make 144 h.
        TimeSpan untilStart = sale.startTime() - sale.eventNow();
        if (untilStart > -TimeSpan::FromDays(7) && untilStart <= TimeSpan())
            untilStart += TimeSpan::FromDays(7);
        plan.push_back({EndlessSaleStarted, untilStart});
    }
    if (sale.status() != EndlessSaleStatus::ACTIVE)
        return plan;
    // The delays below count from now. With 10 hours left, the free item comes after 90 minutes,
    // the 12-hour notice is skipped and the 6-hour one comes after 4 hours.
    const TimeSpan remaining = sale.timeRemaining();
    if (remaining > TimeSpan::FromMinutes(90) && sale.freeItemAvailable())
        plan.push_back({EndlessSaleItemAvailable, TimeSpan::FromMinutes(90)});
    if (remaining > TimeSpan::FromHours(12))
        plan.push_back({EndlessSaleAboutToEnd01, remaining - TimeSpan::FromHours(12)});
    if (remaining > TimeSpan::FromHours(6))
        plan.push_back({EndlessSaleAboutToEnd02, remaining - TimeSpan::FromHours(6)});
    return plan;
}

/// Its notifications open it whenever it runs, also on a day that it has opened by itself.
void OpenFromNotification(EndlessSaleManager& sale)
{
    // Passing true skips the need for a win and the once-a-day rule, but a locked or inactive sale
    // still opens nothing. The day is recorded here too, so OpenIfDue stays quiet until tomorrow.
    if (!sale.HandleForceEventPopup(true))
        return;
    sale.HandleForceEventPopup(false);
    PopupManager::instance().Show(PopupName());
}

bool OpenCustomIfDue(CustomEndlessSaleManager& sale, HomePanel&)
{
    // The edition is tested first: its popup name is read below, and no popup may be recorded as
    // opened without one.
    if (!sale.currentSale() || !sale.HandleForceEventPopup())
        return false;
    PopupManager::instance().Show(sale.currentSale()->popupName);
    return true;
}

} // namespace

void InstallEndlessSale(Scene& scene)
{
    Components::Register<EndlessSaleButton, EndlessSalePopup>();
    auto& sale = scene.AddManager<EndlessSaleManager>();
    LevelHooks::unlocks.Fill("endlessSale", sale, &EndlessSaleManager::TryToUnlock);

    HomeHooks::buttons.Fill("endlessSale", {"EndlessSaleButton", PLACEMENT::RIGHT, "ENDLESS_SALE"});
    HomeHooks::autoPopups.Fill("endlessSale", sale, OpenIfDue);
    HomeHooks::pendingPopups.Fill(
        "endlessSale", sale, [](const EndlessSaleManager& manager) { return manager.IsGoingToShowPopup(); });
    // Filled under a key of its own, as "endlessSale" already stands for the automatic popup in
    // this table.
    HomeHooks::pendingPopups.Fill("endlessSaleRequest", sale, IsRequested);
    HomeHooks::showRequests.Fill(
        "endlessSale", {DEEP_LINK, [&sale](HomePanel&) {
                            // Tested again when the request is carried out, since the sale may
                            // have gone offline. Only this way in passes the seasonalID, which the
                            // popup adds to its sale parameters.
                            if (CanOpen(sale))
                                PopupManager::instance().Show(PopupName(), {}, {{"seasonalID", SeasonalID()}});
                        }});

    using enum LocalNotificationId;
    // The four notifications lead to the same popup, so the id given to open is ignored.
    NotificationHooks::sources.Fill("endlessSale",
        {.plan = [&sale] { return PlanNotifications(sale); },
            .opens = {EndlessSaleItemAvailable, EndlessSaleStarted, EndlessSaleAboutToEnd01, EndlessSaleAboutToEnd02},
            .open = [&sale](HomePanel&, LocalNotificationId) { OpenFromNotification(sale); }});
}

void InstallCustomEndlessSale(Scene& scene)
{
    Components::Register<CustomEndlessSaleButton, CustomEndlessSalePopup>();
    auto& sale = scene.AddManager<CustomEndlessSaleManager>();
    LevelHooks::unlocks.Fill("customEndlessSale", sale, &CustomEndlessSaleManager::TryToUnlock);

    HomeHooks::buttons.Fill("customEndlessSale", {"CustomEndlessSaleButton", PLACEMENT::RIGHT, "CUSTOM_ENDLESS_SALE"});
    HomeHooks::autoPopups.Fill("customEndlessSale", sale, OpenCustomIfDue);
    HomeHooks::pendingPopups.Fill("customEndlessSale", sale,
        [](const CustomEndlessSaleManager& manager) { return manager.IsGoingToShowPopup(); });
    NotificationHooks::sources.Fill("customEndlessSale", {.plan = [&sale] {
        return PlanEditions(
            sale, LocalNotificationId::CustomEndlessStarted, LocalNotificationId::CustomEndlessAboutToEnd);
    }});
}

} // namespace rummage
