/*
 * Walks the profile's purchase records from the back and hands the matching products to a
 * callback.
 */
#include "features/sales/offers/steps/PurchaseHistory.h"

#include "profile/Profile.h"
#include "profile/purchases/ProfilePurchases.h"

#include <ranges>

namespace rummage {

void VisitPurchasesInWindow(
    DateTime start, DateTime end, std::string_view prefix, const std::function<void(const std::string& product)>& visit)
{
    for (const PurchaseRecord& record : std::views::reverse(Profile::instance().previousPurchases().purchases)) {
        // The early stop relies on the records being stored in date order, oldest first.
        if (record.date < start)
            break;
        if (record.date <= end && record.product.starts_with(prefix))
            visit(record.product);
    }
}

} // namespace rummage
