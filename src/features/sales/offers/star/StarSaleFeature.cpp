/*
 * Wires the star sale into a scene: it registers the components, adds the manager and fills the
 * home screen's slots for the button and the automatic popups. Both automatic popups open the same
 * window and differ only in the manager's condition for them.
 */
#include "features/sales/offers/star/StarSaleFeature.h"

#include "app/windows/PopupManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/offers/star/StarSaleButton.h"
#include "features/sales/offers/star/StarSaleCard.h"
#include "features/sales/offers/star/StarSaleLastChancePopup.h"
#include "features/sales/offers/star/StarSaleManager.h"
#include "features/sales/offers/star/StarSalePopup.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

constexpr std::string_view POPUP = "starSalePopup";

// Due while an ended event still holds rewards. The result tells the caller whether a popup was
// opened.
bool OpenReminderIfDue(StarSaleManager& sale, HomePanel&)
{
    if (!sale.IsGoingToShowReminderPopup())
        return false;
    PopupManager::instance().Show(POPUP);
    return true;
}

// Due once per event, until the manager has recorded the offer as shown.
bool OpenOfferIfDue(StarSaleManager& sale, HomePanel&)
{
    if (!sale.IsGoingToShowPopup())
        return false;
    PopupManager::instance().Show(POPUP);
    return true;
}

} // namespace

void InstallStarSale(Scene& scene)
{
    Components::Register<StarSaleButton, StarSaleCard, StarSaleLastChancePopup, StarSalePopup>();
    auto& sale = scene.AddManager<StarSaleManager>();
    HomeHooks::buttons.Fill("starSale", {"StarSaleButton", PLACEMENT::RIGHT, "STAR_SALE"});
    HomeHooks::autoPopups.Fill("starSaleReminder", sale, OpenReminderIfDue);
    HomeHooks::autoPopups.Fill("starSale", sale, OpenOfferIfDue);
}

} // namespace rummage
