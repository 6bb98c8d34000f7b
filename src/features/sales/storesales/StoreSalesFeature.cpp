/*
 * Sets up the store sales from a single entry point. The components and the home button that
 * belong to no single sale come first, then the carousel, then each kind of sale with the scene it
 * is given.
 */
#include "features/sales/storesales/StoreSalesFeature.h"

#include "engine/templates/Components.h"
#include "features/sales/storesales/carousel/SaleCarousel.h"
#include "features/sales/storesales/doublepack/DoublePackOffer.h"
#include "features/sales/storesales/doublepack/SaleHomePanelButton.h"
#include "features/sales/storesales/flash/FlashSaleFeature.h"
#include "features/sales/storesales/general/GeneralStoreSale.h"
#include "features/sales/storesales/inactivepayers/InactivePayersSale.h"
#include "features/sales/storesales/removeads/RemoveAdsSale.h"
#include "features/sales/storesales/seasonal/SeasonalStoreSale.h"
#include "features/sales/storesales/segmented/SegmentedSaleFeature.h"
#include "features/sales/storesales/unlimitedlives/UnlimitedLivesSale.h"
#include "features/sales/storesales/widgets/SaleBanner.h"
#include "features/sales/storesales/widgets/SaleOverlay.h"
#include "home/HomeHooks.h"

namespace rummage {

void InstallStoreSales(Scene& scene)
{
    Components::Register<SaleBanner, SaleHomePanelButton, SaleOverlay>();
    // The button is named by a string, which the compiler cannot check against the types
    // registered above.
    HomeHooks::buttons.Fill("sale", {"SaleHomePanelButton", PLACEMENT::RIGHT, "SALE"});
    // Takes no scene, as it only fills hooks: the carousels of the store and of the revive popup,
    // and the beginner bundle's source.
    InstallSaleCarousel();
    InstallSegmentedSales(scene);
    InstallFlashSale(scene);
    InstallDoublePackOffer(scene);
    InstallGeneralStoreSale(scene);
    InstallInactivePayersSale(scene);
    InstallRemoveAdsSale(scene);
    InstallSeasonalStoreSale(scene);
    InstallUnlimitedLivesSale(scene);
}

} // namespace rummage
