// A product of the catalogue: what the device's store says of it (id, price, receipt) and what it pays.
#pragma once

#include "engine/values/Json.h"
#include "platform/store/StoreListing.h"
#include "profile/records/StorePayout.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace rummage {

/// A JSON object, or null, that goes with a purchase and comes back with its result. What it holds under "analytics"
/// is written over the parameters of the event "transaction". "isRestoring" marks a restored product.
using PurchaseContext = Json;

/// The products that the store's own code names.
namespace ProductID {
inline constexpr const char* BEGINNER_BUNDLE = "beginnerBundle";
inline constexpr const char* REMOVE_ADS = "removeAds";
inline constexpr const char* DOUBLE_PACK = "doublePack";
} // namespace ProductID

/// Whether a coin sale adds to it; not to the products that can be bought only once.
inline bool GetsCoinBonus(std::string_view productId)
{
    return productId != ProductID::DOUBLE_PACK && productId != ProductID::REMOVE_ADS
        && productId != ProductID::BEGINNER_BUNDLE;
}

inline bool IsRemoveAdsPayout(const StorePayout& payout)
{
    return payout.type == StorePayoutType::ITEM && payout.subType == "removeAds";
}

inline bool IsCoinsPayout(const StorePayout& payout)
{
    return payout.type == StorePayoutType::CURRENCY && payout.subType == "coins";
}

struct StoreProduct : StoreListing {
    std::vector<StorePayout> payouts;
};

struct StoreProductCollection {
    /// In catalogue order.
    std::vector<StoreProduct> all;

    /// Null for an unknown id. Good until the end of the frame.
    const StoreProduct* WithID(std::string_view id) const
    {
        const auto found = std::ranges::find(all, id, &StoreProduct::id);
        return found == all.end() ? nullptr : &*found;
    }
};

} // namespace rummage
