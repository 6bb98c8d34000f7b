#include "features/sales/offers/OfferSalesFeature.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/offers/endless/EndlessSaleFeature.h"

namespace rummage {

void InstallOfferSales(Scene& scene)
{
    InstallEndlessSale(scene);
}

} // namespace rummage
