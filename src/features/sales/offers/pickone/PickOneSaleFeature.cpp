#include "features/sales/offers/pickone/PickOneSaleFeature.h"

#include "app/windows/PopupManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/offers/pickone/PickOneSaleButton.h"
#include "features/sales/offers/pickone/PickOneSaleElement.h"
#include "features/sales/offers/pickone/PickOneSaleManager.h"
#include "features/sales/offers/pickone/PickOneSalePopup.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

bool OpenIfDue(PickOneSaleManager& sale, HomePanel&)
{
    if (!sale.HandleSalePopup())
        return false;
    PopupManager::instance().Show("pickOneSale", {}, {{"isFromMapIcon", false}});
    return true;
}

} // namespace

void InstallPickOneSale(Scene& scene)
{
    Components::Register<PickOneSaleButton, PickOneSaleElement, PickOneSalePopup>();
    auto& sale = scene.AddManager<PickOneSaleManager>();
    LevelHooks::unlocks.Fill("pickOneSale", sale, &PickOneSaleManager::TryToUnlock);
    HomeHooks::buttons.Fill("pickOneSale", {"PickOneSaleButton", PLACEMENT::RIGHT, "PICK_ONE_SALE"});
    HomeHooks::autoPopups.Fill("pickOneSale", sale, OpenIfDue);
}

} // namespace rummage
