// How the sales of unlimited lives and the player's mates join the popup "getMoreLives". A sale grants its reward
// itself, when the store announces the purchase.
#pragma once

#include "base/SlotList.h"
#include "store/StoreProduct.h"

#include <functional>
#include <optional>
#include <string>

namespace rummage {

/// An offer of unlimited lives. One that neither sells nor opens anything holds its place and shows nothing: a sale
/// that runs without a product for the player.
struct UnlimitedLivesOffer {
    std::string productId{};
    int minutes = 0;
    /// Of the purchase. The popup adds "transactionSource" to its "analytics".
    PurchaseContext context{};
    /// Optional: opens the sale's own window, in place of buying `productId`.
    std::function<void()> open{};
    /// Optional: what the duration reads, asked each frame, in place of `minutes`.
    std::function<std::string()> durationText{};
    /// Optional: what the buy button reads, in place of the product's price.
    std::string buyText{};

    bool isShown() const { return !productId.empty() || open; }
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

/// In order; the first that answers is the offer. None while that sale is off. Asked at each showing, and again as the
/// player buys.
inline SlotList<std::optional<UnlimitedLivesOffer>()> unlimitedLives{
    "LivesOfferHooks::unlimitedLives", {"unlimitedLivesSale", "teamsSale"}};

} // namespace LivesOfferHooks

} // namespace rummage
