/*
 * Connects the chain sale to the rest of the game: it registers the components, adds the manager
 * to the scene and fills the home screen's button, automatic popup and notification hooks. The
 * button and the automatic request both go through OpenChainSalePopup, which shows the window
 * named by the current sale.
 */
#include "features/sales/offers/chain/ChainSaleFeature.h"

#include "app/windows/PopupManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/offers/catalogue/DatedSaleNotifications.h"
#include "features/sales/offers/chain/ChainSaleButton.h"
#include "features/sales/offers/chain/ChainSaleElement.h"
#include "features/sales/offers/chain/ChainSaleManager.h"
#include "features/sales/offers/chain/ChainSalePopup.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"

namespace rummage {

bool OpenChainSalePopup(bool isFromMapIcon)
{
    const ChainSaleManager& sale = ChainSaleManager::instance();
    if (sale.status() != ChainSaleStatus::ACTIVE || !sale.currentSale())
        return false;
    PopupManager::instance().Show(sale.currentSale()->popupName, {}, {{"isFromMapIcon", isFromMapIcon}});
    return true;
}

void InstallChainSale(Scene& scene)
{
    Components::Register<ChainSaleButton, ChainSaleElement, ChainSalePopup>();
    auto& sale = scene.AddManager<ChainSaleManager>();
    HomeHooks::buttons.Fill("chainSale", {"ChainSaleButton", PLACEMENT::RIGHT, "CHAIN_SALE"});
    // The request is taken before the sale is checked, so it is taken even when no popup opens.
    HomeHooks::autoPopups.Fill("chainSaleRequest",
        [](HomePanel& panel) { return panel.TakeRequest("ShowChainSalePopup") && OpenChainSalePopup(false); });
    // The lambda holds the manager by reference, so the manager must outlive this entry.
    NotificationHooks::sources.Fill("chainSale", {.plan = [&sale] {
        return PlanEditions(sale, LocalNotificationId::ChainSaleStarted, LocalNotificationId::ChainSaleAboutToEnd);
    }});
}

} // namespace rummage
