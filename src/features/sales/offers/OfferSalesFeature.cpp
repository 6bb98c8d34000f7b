/*
 * Sets up the step-by-step offers in a scene by registering the step element they are built around
 * and then running each sale's own installer. The registration stands first, so the component is
 * known before any installer runs. A further offer needs its installer called here.
 */
#include "features/sales/offers/OfferSalesFeature.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/offers/chain/ChainSaleFeature.h"
#include "features/sales/offers/endless/EndlessSaleFeature.h"
#include "features/sales/offers/foodtruck/FoodTruckSaleFeature.h"
#include "features/sales/offers/mixandmatch/MixAndMatchSaleFeature.h"
#include "features/sales/offers/pickone/PickOneSaleFeature.h"
#include "features/sales/offers/star/StarSaleFeature.h"
#include "features/sales/offers/steps/StepSaleElement.h"

namespace rummage {

void InstallOfferSales(Scene& scene)
{
    Components::Register<StepSaleElement>();
    InstallEndlessSale(scene);
    InstallCustomEndlessSale(scene);
    InstallChainSale(scene);
    InstallStarSale(scene);
    InstallPickOneSale(scene);
    InstallFoodTruckSale(scene);
    InstallMixAndMatchSale(scene);
}

} // namespace rummage
