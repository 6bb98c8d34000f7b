// The plain offer to remove the ads, whose home button gives way to the remove-ads sale and to the double pack.
#pragma once

#include "store/StoreProduct.h"

namespace rummage::RemoveAdsManager {

inline constexpr const char* PRODUCT_ID = ProductID::REMOVE_ADS;

bool ShouldShowMapButton();

} // namespace rummage::RemoveAdsManager
