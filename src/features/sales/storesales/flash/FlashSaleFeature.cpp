/*
 * Ties the flash sale manager to the hooks of the level, home screen, store, notifications and
 * revive offers. The manager is added first, since the hooks refer to it and ask it for the
 * current sale when they are called, not when they are filled. A status change makes the carousels
 * ask for their elements again.
 */
#include "features/sales/storesales/flash/FlashSaleFeature.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/storesales/carousel/SaleElements.h"
#include "features/sales/storesales/flash/FlashSaleButton.h"
#include "features/sales/storesales/flash/FlashSaleManager.h"
#include "features/sales/storesales/flash/FlashSaleOffer.h"
#include "features/sales/storesales/general/GeneralStoreSaleManager.h"
#include "gameflow/revive/ReviveHooks.h"
#include "home/HomeHooks.h"
#include "home/notifications/NotificationHooks.h"
#include "level/LevelHooks.h"
#include "store/StoreHooks.h"

namespace rummage {
namespace {

// When a general store sale is due at the same moment, one popup announces both. HandlePopup has
// by then recorded the flash sale as shown, whichever of the two opens.
bool OpenIfDue(FlashSaleManager& manager, HomePanel& panel)
{
    if (!manager.HandlePopup())
        return false;
    if (GeneralStoreSaleManager::instance().HandleSalePopup()) {
        const std::string& combined = manager.currentSale()->generalStorePopup;
        // A sale that names no combined popup falls back to the general one.
        PopupManager::instance().Show(combined.empty() ? "generalStoreSalePopup" : combined);
    } else {
        FlashSaleOffer::ShowOverlay(panel);
    }
    return true;
}

std::vector<SaleElement> Elements(FlashSaleManager& manager, SalePlace place)
{
    const FlashSale* sale = manager.currentSale();
    if (!sale || !manager.isStateActive())
        return {};
    const auto offer = std::make_shared<FlashSaleOffer>(*sale);
    // The sale's id is part of the page's name, so a refresh keeps the page of the same sale,
    // while another sale gets a page of its own.
    return {{"flash sale " + sale->id, offer->TemplateFor(place), offer}};
}

// The lambdas hold the manager by reference, so it has to outlive the hook. They look up the
// current sale at each call, and so follow a change of sale without being filled again.
ProductOffer StoreOffer(const FlashSaleManager& manager)
{
    const auto sells = [&manager](const std::string& productId) {
        return manager.currentSale() && manager.currentSale()->productId == productId;
    };
    const auto tileProduct = [&manager](const std::string& layoutProductId) -> std::optional<std::string> {
        // Only the layout's default flash sale tile is redirected, to the product of the current
        // sale. For other tiles, or without a sale, there is no replacement.
        if (layoutProductId != FlashSaleManager::DEFAULT_PRODUCT_ID || !manager.currentSale())
            return std::nullopt;
        return manager.currentSale()->productId;
    };
    return {.sells = sells,
        .context = [&manager] { return manager.AsEngineAnalytics(); },
        .payouts = [&manager] { return AsPayouts(manager.currentSale()->parsedRewards); },
        .tileProduct = tileProduct};
}

/// The next sale's start, and the last hour of the player's running sale.
std::vector<PlannedNotification> PlanNotifications(const FlashSaleManager& manager)
{
    // Both times are reckoned from the server clock, so nothing is planned until it is ready.
    if (!manager.initialized() || !manager.isUnlocked() || !Clock::isReady())
        return {};
    const DateTime now = Clock::utcNow();
    std::optional<DateTime> next;
    if (const FlashSale* sale = manager.NextSale())
        next = sale->startTime;
    std::optional<DateTime> end;
    // This is the end of the player's own time, which may come before the window's end: at 12:00
    // with 90 minutes left it is 13:30.
    if (manager.isStateActive())
        end = now + manager.timeRemaining();
    return PlanWindows(
        {LocalNotificationId::FlashSaleStarted, LocalNotificationId::FlashSaleAboutToEnd, SALE_LAST_CALL_LEAD}, now,
        next, end);
}

} // namespace

void InstallFlashSale(Scene& scene)
{
    Components::Register<FlashSaleButton>();
    auto& manager = scene.AddManager<FlashSaleManager>();
    LevelHooks::unlocks.Fill("flashSale", manager, &FlashSaleManager::TryToUnlock);

    HomeHooks::buttons.Fill("flashSale", {"FlashSaleButton", PLACEMENT::RIGHT, "FLASH_SALE"});
    HomeHooks::pendingPopups.Fill("flashSale", manager, &FlashSaleManager::IsGoingToShowPopup);
    HomeHooks::autoPopups.Fill("flashSale", manager, OpenIfDue);

    SaleElements::sources.Fill("flashSale", manager, Elements);
    SaleElements::RefreshOn(manager.OnStatusChanged, manager);
    StoreHooks::offers.Fill("flashSale", StoreOffer(manager));
    NotificationHooks::sources.Fill("flashSale", {.plan = [&manager] { return PlanNotifications(manager); }});
    // The revive offers recognise the sale's purchase through the manager, and clear its revive
    // parameters once the purchase is done.
    ReviveHooks::sales.Fill("flashSale",
        {.reviveType = FlashSaleManager::REVIVE_TYPE,
            .sells = [&manager](const std::string& productId) { return manager.IsRevive(productId); },
            .onPurchased = [&manager] { manager.ReviveParametersClear(); }});
}

} // namespace rummage
