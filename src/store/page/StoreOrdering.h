// The order of the store page's tiles, and the few of them that its compact view offers.
#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace rummage {

class Object;

/// From the top of the page down.
enum class OrderingType { BEGINNERS_BUNDLE, STORE_RV_HIGH, BUNDLES, OTHER_BUNDLES, STORE_RV_LOW, COINS };

struct OrderingElement {
    OrderingType orderType{};
    int coinsAmount = 0;
    Ref<Object> element{};
    bool isShown = true;
};

namespace StoreOrdering {

struct Selection {
    int maxBundles = 1;
    int maxCoins = 2;
    /// The most coins that the player has bought at once. Smaller offers are passed over while larger ones remain.
    int highest = 0;
    /// Shows the cheapest coin pack on top of `maxCoins`.
    bool tryCheapestCoinsPack = false;
    int coinsNeeded = 0;
};

/// By group, and within one from cheap to expensive; the bundles may be the other way round.
void Sort(std::vector<OrderingElement>& elements, bool flipBundleOrder);
/// Decides `isShown` for the bundles and coin packs of a sorted list.
void FilterBundlesAndCoins(std::vector<OrderingElement>& elements, const Selection& selection);

} // namespace StoreOrdering
} // namespace rummage
