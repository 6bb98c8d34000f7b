/*
 * Lets the player's segmented sales be saved and loaded through one set of List methods that
 * serves both directions. The profile entry lists its sales, a sale lists the player's state in
 * it, and its definition follows under "data". The key strings are the stored format, so a renamed
 * key no longer finds what was saved under the old one.
 */
#include "profile/sales/ProfileSegmentedSale.h"

#include "profile/Fields.h"

#include <tuple>

namespace rummage {

void SegmentedSaleData::List(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("priority", priority);
    fields.Add("minimumLevel", minimumLevel);
    fields.Add("showTimerOnBtn", showTimerOnBtn);
    fields.Add("showDiscountOnBtn", showDiscountOnBtn);
    fields.Add("offPercent", offPercent);
    fields.Add("isOneTimeSale", isOneTimeSale);
    fields.Add("showOnStore", showOnStore);
    fields.Add("showOnLossGamePopup", showOnLossGamePopup);
    fields.Add("showOnMap", showOnMap);
    fields.Add("autoOpenPopupEveryDay", autoOpenPopupEveryDay);
    fields.Add("timeLimit", timeLimit);
    fields.Add("uiSet", uiSet);
    fields.Optional("autoOpenPopupEveryXLevel", autoOpenPopupEveryXLevel, NEVER_AUTO_OPEN);
    fields.Add("endTime", endTime);
    fields.Optional("rewards", rewards, Json::Array());
    fields.Add("productId", productId);
}

// Ties the compared fields of both sides into tuples of references and compares those, so a new
// field counts only once it is added to the lambda. An offPercent of 30 against 40 makes two
// offers differ, while a later endTime alone leaves them equal.
bool SegmentedSaleData::Equals(const SegmentedSaleData& other) const
{
    const auto offer = [](const SegmentedSaleData& data) {
        return std::tie(data.id, data.priority, data.minimumLevel, data.isOneTimeSale, data.showTimerOnBtn,
            data.showDiscountOnBtn, data.offPercent, data.productId, data.showOnLossGamePopup, data.showOnStore,
            data.showOnMap, data.autoOpenPopupEveryDay, data.autoOpenPopupEveryXLevel, data.uiSet);
    };
    return offer(*this) == offer(other);
}

void SegmentedSaleEntry::List(Fields& fields)
{
    fields.Add("timeLimitEnded", timeLimitEnded);
    fields.Add("lastDatePopupShown", lastDatePopupShown);
    fields.Add("lastLevelPopupShown", lastLevelPopupShown);
    fields.Add("data", data);
}

void ProfileSegmentedSale::List(Fields& fields)
{
    fields.Add("purchasedSaleIDs", purchasedSaleIDs);
    fields.Add("salesData", salesData);
}

} // namespace rummage
