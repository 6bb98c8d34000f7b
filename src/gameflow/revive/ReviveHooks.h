// How sales join the two revive offers: as banners in a carousel under the offer, each of which also revives.
#pragma once

#include "base/SlotList.h"
#include "store/StoreHooks.h"

#include <memory>
#include <string>

namespace rummage {

class Object;
class ReviveOfferPopup;

/// A sale whose purchase from a revive offer plays the level on.
struct ReviveSale {
    /// Such as "BannerFlashSale".
    std::string reviveType{};
    /// Asked as the purchase succeeds, before `onPurchased`: whether that product is this sale's.
    std::function<bool(const std::string& productId)> sells{};
    /// Optional.
    std::function<void()> onPurchased{};
};

namespace ReviveHooks {

/// Builds an offer's carousel under `place`: a column 1000 wide with room for 400 units of height. A banner reads the
/// offer's `type` and `extraTimeReward`, and its button calls the offer's `Buy`.
inline Slot<std::unique_ptr<StoreCarousel>(Object& place, ReviveOfferPopup& offer)> carousel{"ReviveHooks::carousel"};

/// All that sell a product are told of its purchase; the first names the revive.
inline SlotList<ReviveSale> sales{"ReviveHooks::sales",
    {"segmentedSale", "removeAdsSale", "inactivePayersSale", "flashSale", "levelPass", "seasonPass", "beginnerBundle"}};

} // namespace ReviveHooks

} // namespace rummage
