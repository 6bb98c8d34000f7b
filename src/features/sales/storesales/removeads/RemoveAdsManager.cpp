#include "features/sales/storesales/removeads/RemoveAdsManager.h"

#include "config/Config.h"
#include "features/sales/storesales/doublepack/InAppPurchaseOfferManager.h"
#include "features/sales/storesales/removeads/RemoveAdsSaleManager.h"
#include "store/StoreManager.h"

namespace rummage {

bool RemoveAdsManager::ShouldShowMapButton()
{
    // The store refuses the product to whoever sees no ads, payers included.
    return StoreManager::CanPurchase(PRODUCT_ID) && Config::instance().GetValue("removeAdsOffer.showMapButton", false)
        && !RemoveAdsSaleManager::instance().IsActive() && !InAppPurchaseOfferManager::IsMapButtonAvailable();
}

} // namespace rummage
