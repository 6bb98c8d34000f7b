// A purchase or a free gift of the web shop, as the game server delivers it.
#pragma once

#include "profile/purchases/ProfileWebShop.h"
#include "profile/records/Reward.h"

#include <string>
#include <vector>

namespace rummage {

struct WebShopTransaction {
    static WebShopTransaction Parse(const Json& json);

    bool isGift() const { return record.price <= Decimal(); }

    /// The game server's, by which it is confirmed.
    int internalId = 0;
    std::string status;
    std::vector<Reward> rewards;
    WebShopPurchaseData record;
};

} // namespace rummage
