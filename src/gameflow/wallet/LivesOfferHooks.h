// How the sale of unlimited lives joins the popup "getMoreLives", which shows it and runs its purchase.
// The sale grants its reward itself, when the store announces the purchase.
#pragma once

#include "base/SlotList.h"
#include "store/StoreProduct.h"

#include <optional>
#include <string>

namespace rummage {

struct UnlimitedLivesOffer {
    std::string productId{};
    int minutes = 0;
    /// Of the purchase. The popup adds "transactionSource" to its "analytics".
    PurchaseContext context{};
};

namespace LivesOfferHooks {

/// None while nothing is on sale. Asked at each showing, and again as the player buys.
inline Slot<std::optional<UnlimitedLivesOffer>()> unlimitedLives{"LivesOfferHooks::unlimitedLives"};

} // namespace LivesOfferHooks

} // namespace rummage
