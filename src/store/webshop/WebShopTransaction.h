// A purchase or a free gift of the web shop, as the game server delivers it.
#pragma once

#include "profile/purchases/ProfileWebShop.h"
#include "profile/records/Reward.h"

#include <string>
#include <vector>

namespace rummage {

struct WebShopTransaction {
    /// An item that gives less than one or more than a pack could is left out, and a price that is no number from
    /// 0 up, or items of which none gives anything, leave the whole transaction unpayable; each is told in `fault`.
    /// The rest is read as it is.
    static WebShopTransaction Parse(const Json& json);

    bool isGift() const { return record.price <= Decimal(); }

    /// False when no server of ours could have sold it as it reads: nothing of it is granted, and it is not accepted,
    /// so that a server that listed a purchase wrongly can deliver it again once put right.
    bool isPayable = true;
    /// The game server's, by which it is confirmed.
    int internalId = 0;
    std::vector<Reward> rewards;
    WebShopPurchaseData record;
    /// What was wrong with it as listed, such as "gives nothing"; empty when nothing was.
    std::string fault;
};

} // namespace rummage
