/*
 * Registers the double pack's popup and manager, and ties both to the home screen's popup hooks,
 * which need the manager to exist first.
 */
#include "features/sales/storesales/doublepack/DoublePackOffer.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/storesales/doublepack/InAppPurchaseOfferManager.h"
#include "features/sales/storesales/doublepack/InAppPurchaseOfferPopup.h"
#include "home/HomeHooks.h"

namespace rummage {
namespace {

bool OpenOfferIfDue(InAppPurchaseOfferManager& offer)
{
    // HandleOffer also records the level, so a second call at the same level answers false and the
    // popup opens once.
    if (!offer.HandleOffer())
        return false;
    InAppPurchaseOfferManager::ShowPopup();
    return true;
}

} // namespace

void InstallDoublePackOffer(Scene& scene)
{
    Components::Register<InAppPurchaseOfferPopup>();

    auto& offer = scene.AddManager<InAppPurchaseOfferManager>();
    HomeHooks::pendingPopups.Fill("inAppPurchaseOffer", offer, &InAppPurchaseOfferManager::IsGoingToShowPopup);
    HomeHooks::autoPopups.Fill("inAppPurchaseOffer", offer, OpenOfferIfDue);
}

} // namespace rummage
