#include "features/sales/storesales/StoreSalesFeature.h"

#include "engine/templates/Components.h"
#include "features/sales/storesales/widgets/SaleBanner.h"
#include "features/sales/storesales/widgets/SaleOverlay.h"

namespace rummage {

void InstallStoreSales(Scene&)
{
    Components::Register<SaleBanner, SaleOverlay>();
}

} // namespace rummage
