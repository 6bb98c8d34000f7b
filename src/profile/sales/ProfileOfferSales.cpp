/*
 * Lists the saved fields of five independent sale entries, which share no state and have no
 * behaviour here beyond naming their keys. Similar fields are not spelled or stored alike in all
 * of them, so a list cannot simply be copied from one to another.
 */
#include "profile/sales/ProfileOfferSales.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileFoodTruckSale::List(Fields& fields)
{
    fields.Add("currentSaleId", currentSaleId);
    fields.Add("currentSaleNum", currentSaleNum);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("showPopupDate", showPopupDate);
    fields.Add("cardAProduct", cardAProduct);
    fields.Add("cardBProduct", cardBProduct);
    fields.Add("isClaimed", isClaimed);
    // The -1 passed here differs from the member's initial 0, so the two should not be taken for
    // one value.
    fields.Add("randomizationSeed", randomizationSeed, -1);
}

void ProfileEndlessSale::List(Fields& fields)
{
    fields.Amount("itemsCollected", itemsCollected);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("lastForcePopupShowingTime", lastForcePopupShowingTime);
    fields.Add("usingUTC", usingUTC);
}

void ProfileCustomEndlessSale::List(Fields& fields)
{
    // Ends in "ID", unlike the food truck's "currentSaleId"; saved files hold both spellings, so
    // neither can be changed to match the other.
    fields.Add("currentSaleID", currentSaleID);
    fields.Amount("itemsCollected", itemsCollected);
    fields.Add("lastForcePopupShowingTime", lastForcePopupShowingTime);
    fields.Add("currentSaleTemplate", currentSaleTemplate);
}

void ProfilePickOneSale::List(Fields& fields)
{
    fields.Add("userHasPurchased", userHasPurchased);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("introPopupShown", introPopupShown);
}

void ProfileChainSale::List(Fields& fields)
{
    fields.Add("currentSaleID", currentSaleID);
    fields.Amount("itemsCollected", itemsCollected);
    fields.Add("currentSaleTemplate", currentSaleTemplate);
}

} // namespace rummage
