/*
 * Turns the manager's current sale into badge settings for other sale buttons, and holds the rule
 * for when a discount gets a text.
 */
#include "features/sales/storesales/segmented/SegmentedBadgeOptions.h"

#include "app/strings/StringManager.h"
#include "features/sales/storesales/segmented/SegmentedSaleManager.h"

namespace rummage {

SegmentedBadgeOptions SegmentedBadgeOptions::Current()
{
    const SegmentedSaleManager* manager = SegmentedSaleManager::existing();
    // The defaults pair a discount flag that is on with 0 percent, so the countdown shows while
    // the text stays empty.
    if (!manager || !manager->currentSale())
        return {};
    const SegmentedSaleData& data = manager->currentSale()->data();
    return {.hasSale = true,
        .showTimerOnBtn = data.showTimerOnBtn,
        .showDiscountOnBtn = data.showDiscountOnBtn,
        .offPrecent = data.offPercent};
}

std::string SegmentedBadgeOptions::ButtonDiscountText(int percent)
{
    return percent >= 1 ? StringManager::FormatString("segmentedSaleButtonOff", percent) : "";
}

} // namespace rummage
