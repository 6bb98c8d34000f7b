// What the store page and the loss popups share about the bundle that a player can buy once.
#pragma once

#include "store/StoreProduct.h"

namespace rummage::BeginnerBundle {

/// The "reviveType" of a level that goes on because it was bought.
inline constexpr const char* REVIVE_TYPE = "BannerBeginnerBundle";

bool wasPurchased();
/// The context of its purchase from a loss popup.
PurchaseContext Analytic();

} // namespace rummage::BeginnerBundle
