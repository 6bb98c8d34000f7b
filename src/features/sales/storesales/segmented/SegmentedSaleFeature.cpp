/*
 * Wires the segmented sales into the game: it registers the button, adds the manager to the scene
 * and fills the hooks of home, store, revive and notifications with functions that ask that
 * manager. The helpers turn the manager's state into what a hook expects. The manager has to be
 * added before the hooks are filled, as they hold a reference to it.
 */
#include "features/sales/storesales/segmented/SegmentedSaleFeature.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/storesales/carousel/SaleElements.h"
#include "features/sales/storesales/segmented/SegmentedSaleButton.h"
#include "features/sales/storesales/segmented/SegmentedSaleOffer.h"
#include "gameflow/revive/ReviveHooks.h"
#include "home/HomeHooks.h"
#include "home/notifications/NotificationHooks.h"
#include "level/LevelHooks.h"
#include "store/StoreHooks.h"

#include <algorithm>

namespace rummage {
namespace {

bool OpenIfDue(SegmentedSaleManager& manager, HomePanel& panel)
{
    // HandlePopup() also records the showing, so the overlay has to follow whenever it returns
    // true.
    if (!manager.HandlePopup())
        return false;
    SegmentedSaleOffer::ShowOverlay(panel, false);
    return true;
}

/// The lowest priority first.
std::vector<SaleElement> Elements(SegmentedSaleManager& manager, SalePlace place)
{
    if (!manager.IsActive())
        return {};
    // A copy, so that sorting leaves the manager's own order alone, which settles ties when it
    // picks the current sale.
    auto sales = manager.sales();
    std::ranges::stable_sort(sales, {}, [](const auto& sale) { return sale->data().priority; });
    std::vector<SaleElement> elements;
    for (const auto& sale : sales) {
        if (sale->ShouldShowOn(place)) {
            elements.push_back({"segmented " + sale->id(), sale->uiSet().TemplateFor(place),
                std::make_shared<SegmentedSaleOffer>(sale)});
        }
    }
    return elements;
}

/// An hour before the first of the held sales to end; the device keeps one of the kind.
std::vector<PlannedNotification> PlanLastHour(const SegmentedSaleManager& manager)
{
    if (!manager.initialized() || !manager.IsActive())
        return {};
    std::optional<TimeSpan> first;
    for (const auto& sale : manager.sales()) {
        const TimeSpan remaining = sale->timeRemaining();
        // Sales already in their last hour are passed over. With 50 minutes, 3 hours and 5 hours
        // left, the 3 hours are chosen and the notification is planned 2 hours from now.
        if (remaining > TimeSpan::FromHours(1) && (!first || remaining < *first))
            first = remaining;
    }
    if (!first)
        return {};
    return {{LocalNotificationId::SegmentedSaleEnd, *first - TimeSpan::FromHours(1)}};
}

} // namespace

void InstallSegmentedSales(Scene& scene)
{
    Components::Register<SegmentedSaleButton>();
    auto& manager = scene.AddManager<SegmentedSaleManager>();
    LevelHooks::unlocks.Fill("segmentedSale", manager, &SegmentedSaleManager::ReInit);

    HomeHooks::buttons.Fill("segmentedSale", {"SegmentedSaleButton", PLACEMENT::RIGHT, "SEGMENTED_SALE"});
    HomeHooks::pendingPopups.Fill("segmentedSale", manager, &SegmentedSaleManager::IsGoingToShowPopup);
    HomeHooks::autoPopups.Fill("segmentedSale", manager, OpenIfDue);

    SaleElements::sources.Fill("segmentedSale", manager, Elements);
    // The banners depend on all held sales, so this relies on the manager raising the event even
    // when its status stays the same.
    SaleElements::RefreshOn(manager.OnStatusChanged, manager);
    // The context and payouts use purchasing() directly, which is null until an offer's
    // OnBuying(). The answer of sells is false in that case, so it has to be asked first.
    StoreHooks::offers.Fill("segmentedSale",
        {.sells = [&manager](const std::string& productId) { return manager.IsPurchasingProduct(productId); },
            .context = [&manager] { return manager.purchasing()->AsEngineAnalytics(false); },
            .payouts = [&manager] { return AsPayouts(manager.purchasing()->parsedRewards()); }});
    ReviveHooks::sales.Fill("segmentedSale",
        {.reviveType = SegmentedSaleManager::REVIVE_TYPE,
            .sells = [&manager](const std::string& productId) { return manager.IsRevive(productId); },
            .onPurchased = [&manager] { manager.ClearReviveParameters(); }});
    NotificationHooks::sources.Fill("segmentedSale", {.plan = [&manager] { return PlanLastHour(manager); }});
}

} // namespace rummage
