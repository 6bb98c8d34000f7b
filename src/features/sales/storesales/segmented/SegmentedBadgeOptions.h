// The countdown and discount badge that the remove-ads and inactive-payers buttons take from the current segmented
// sale, so that a segmented campaign dresses every sale button on the home screen alike.
#pragma once

#include <string>

namespace rummage {

struct SegmentedBadgeOptions {
    bool hasSale = false;
    bool showTimerOnBtn = false;
    bool showDiscountOnBtn = true;
    int offPrecent = 0;

    /// Those of the current segmented sale; with none, a countdown and no badge.
    static SegmentedBadgeOptions Current();

    bool showsCountdown() const { return showTimerOnBtn || showDiscountOnBtn; }
    /// Empty hides the badge.
    std::string discountText() const { return showDiscountOnBtn ? ButtonDiscountText(offPrecent) : ""; }

    /// "segmentedSaleButtonOff" with that figure; empty below 1.
    static std::string ButtonDiscountText(int percent);
};

} // namespace rummage
