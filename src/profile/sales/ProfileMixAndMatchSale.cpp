/*
 * Saves the sale's dates, flags and item sets, and on a reset also reaches into the profile's
 * purchase list to remove this sale's products.
 */
#include "profile/sales/ProfileMixAndMatchSale.h"

#include "profile/Fields.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfilePurchases.h"

namespace rummage {

void MixAndMatchSetItem::List(Fields& fields)
{
    // Stored as text through the reward names; a name that ParseType does not know loads as NONE.
    fields.Spelled("type", type, Reward::TypeName, Reward::ParseType);
    fields.Amount("amount", amount);
    fields.Add("totalItemValue", totalItemValue);
}

void ProfileMixAndMatchSale::List(Fields& fields)
{
    fields.Amount("numOfPurchases", numOfPurchased);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("lastForcePopupShowingTime", lastForcePopupShowingTime);
    fields.RejectNull("sets");
    fields.Add("sets", sets);
    fields.Add("alreadyShowedOnce", alreadyShowedOnce);
    fields.Add("alreadySentSaleSet", alreadySentSaleSet);
}

void ProfileMixAndMatchSale::Reset()
{
    ProfileEntry::Reset();
    // With no profile to reach, only this entry's own fields are reset.
    if (Profile* profile = Profile::existing()) {
        // Matches by prefix, so any product id starting this way goes. Its price leaves ltv() as
        // well, but maxInAppPurchase is not recalculated.
        std::erase_if(profile->previousPurchases().purchases,
            [](const PurchaseRecord& purchase) { return purchase.product.starts_with("mixAndMatchSale"); });
    }
}

} // namespace rummage
