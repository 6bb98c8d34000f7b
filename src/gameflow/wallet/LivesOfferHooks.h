// How the sale of unlimited lives and the player's mates join the popup "getMoreLives". The sale grants its reward
// itself, when the store announces the purchase.
#pragma once

#include "base/SlotList.h"
#include "store/StoreProduct.h"

#include <functional>
#include <optional>
#include <string>

namespace rummage {

struct UnlimitedLivesOffer {
    std::string productId{};
    int minutes = 0;
    /// Of the purchase. The popup adds "transactionSource" to its "analytics".
    PurchaseContext context{};
};

/// Where the player's mates come in: whether they can be asked, from what level, and what asking does.
struct LivesFromMates {
    bool isUnlocked = false;
    /// The player already has mates to ask.
    bool hasMates = false;
    /// The level from which mates can be found, as the player counts levels, from 1.
    int unlockLevel = 0;
    /// Outside a level: leads the player to its mates, or to finding some. False when it did neither.
    std::function<bool()> ask{};
};

namespace LivesOfferHooks {

/// None while no feature brings mates.
inline Slot<std::optional<LivesFromMates>()> mates{"LivesOfferHooks::mates"};

/// None while nothing is on sale. Asked at each showing, and again as the player buys.
inline Slot<std::optional<UnlimitedLivesOffer>()> unlimitedLives{"LivesOfferHooks::unlimitedLives"};

} // namespace LivesOfferHooks

} // namespace rummage
