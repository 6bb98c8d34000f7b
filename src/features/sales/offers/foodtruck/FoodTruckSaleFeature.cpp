/*
 * Installs the food truck sale: registers its components, adds the manager and ties it to level
 * unlocks, the home buttons and the automatic popups.
 */
#include "features/sales/offers/foodtruck/FoodTruckSaleFeature.h"

#include "app/windows/PopupManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/offers/foodtruck/FoodTruckSaleButton.h"
#include "features/sales/offers/foodtruck/FoodTruckSaleManager.h"
#include "features/sales/offers/foodtruck/FoodTruckSalePopup.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

bool OpenIfDue(FoodTruckSaleManager& sale, HomePanel&)
{
    // A true answer also marks the popup as shown for this run, so the call must be followed by
    // showing it.
    if (!sale.HandlePopup())
        return false;
    PopupManager::instance().Show("foodTruckSalePopup");
    return true;
}

} // namespace

void InstallFoodTruckSale(Scene& scene)
{
    Components::Register<FoodTruckSaleButton, FoodTruckSalePopup>();
    auto& sale = scene.AddManager<FoodTruckSaleManager>();
    LevelHooks::unlocks.Fill("foodTruckSale", sale, &FoodTruckSaleManager::TryToUnlock);
    HomeHooks::buttons.Fill("foodTruckSale", {"FoodTruckSaleButton", PLACEMENT::RIGHT, "FOOD_TRUCK_SALE"});
    HomeHooks::autoPopups.Fill("foodTruckSale", sale, OpenIfDue);
}

} // namespace rummage
