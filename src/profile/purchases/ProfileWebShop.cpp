/*
 * Names the saved fields of the web shop's history and derives two answers from it: the dollars
 * spent and whether a transaction has been granted. Paid purchases and free gifts sit in separate
 * lists, so ltv reads only the first while WasGranted searches both.
 */
#include "profile/purchases/ProfileWebShop.h"

#include "profile/Fields.h"

#include <algorithm>

namespace rummage {

void WebShopPurchaseData::List(Fields& fields)
{
    fields.Add("date", date);
    fields.Add("transaction_id", transactionId);
    fields.Add("product", product);
    fields.Add("price", price);
    fields.Add("currency", currency);
    fields.Add("originalPrice", originalPrice);
    fields.Amount("coinsPurchased", coinsPurchased);
}

void ProfileWebShop::List(Fields& fields)
{
    fields.Add("previousPurchases", previousPurchases);
    fields.Add("idInitializedInServer", idInitializedInServer);
    fields.Add("webShopVisited", webShopVisited);
    fields.Add("homeButtonClicked", homeButtonClicked);
    fields.Add("lastTimeTriggeredFromMainScreen", lastTimeTriggeredFromMainScreen);
    fields.Add("lastTimeTriggeredFromGameScreen", lastTimeTriggeredFromGameScreen);
    fields.Amount("triggeredFromMainScreenAmount", triggeredFromMainScreenAmount);
    fields.Amount("triggeredFromGameScreenAmount", triggeredFromGameScreenAmount);
    fields.Add("lastTimeFreeGiftClaimed", lastTimeFreeGiftClaimed);
    fields.Add("freeGiftTransactionIds", freeGiftTransactionIds);
}

float ProfileWebShop::ltv() const
{
    Decimal sum;
    // Adds originalPrice because it holds the dollars here; `price` is in whatever currency was
    // charged and cannot be summed across purchases. A purchase in an unknown currency adds 0.
    for (const WebShopPurchaseData& purchase : previousPurchases)
        sum += purchase.originalPrice;
    return sum.ToFloat();
}

bool ProfileWebShop::WasGranted(std::string_view transactionId) const
{
    return std::ranges::count(previousPurchases, transactionId, &WebShopPurchaseData::transactionId) > 0
        || std::ranges::count(freeGiftTransactionIds, transactionId) > 0;
}

} // namespace rummage
