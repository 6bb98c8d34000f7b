/*
 * Sorts the store page's offers in place, then marks which bundles and coin packs stay shown. The
 * filter judges an offer by its place within its group, so it needs the list sorted first, and it
 * leaves the isShown of other groups as it was.
 */
#include "store/page/StoreOrdering.h"

#include <algorithm>

namespace rummage::StoreOrdering {
namespace {

void FilterGroup(std::vector<OrderingElement>& elements, OrderingType type, int quota, const Selection& selection)
{
    const auto total = std::ranges::count(elements, type, &OrderingElement::orderType);
    int seen = 0;
    for (OrderingElement& element : elements) {
        if (element.orderType != type)
            continue;
        ++seen;
        // The first coin pack can be shown without using up the quota, so tryCheapestCoinsPack
        // with maxCoins at 2 allows up to three packs. It still has to reach coinsNeeded.
        const bool isExtra = seen == 1 && type == OrderingType::COINS && selection.tryCheapestCoinsPack;
        const bool isWorthy = seen >= total - quota || element.coinsAmount >= selection.highest;
        element.isShown = element.coinsAmount >= selection.coinsNeeded && (isExtra || (quota > 0 && isWorthy));
        if (element.isShown && !isExtra)
            --quota;
    }
}

} // namespace

void Sort(std::vector<OrderingElement>& elements, bool flipBundleOrder)
{
    // Stable, so offers of one group with equal coins keep their earlier order.
    std::ranges::stable_sort(elements, [=](const OrderingElement& a, const OrderingElement& b) {
        if (a.orderType != b.orderType)
            return a.orderType < b.orderType;
        const bool isFlipped = flipBundleOrder && a.orderType == OrderingType::BUNDLES;
        return isFlipped ? a.coinsAmount > b.coinsAmount : a.coinsAmount < b.coinsAmount;
    });
}

void FilterBundlesAndCoins(std::vector<OrderingElement>& elements, const Selection& selection)
{
    FilterGroup(elements, OrderingType::BUNDLES, selection.maxBundles, selection);
    FilterGroup(elements, OrderingType::COINS, selection.maxCoins, selection);
}

} // namespace rummage::StoreOrdering
