// The sale in which the player picks from sets of items made up for it.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"
#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

struct MixAndMatchSetItem {
    Reward::Type type{};
    int amount = 0;
    float totalItemValue = 0; ///< What the item is worth when sets are balanced.

    void List(Fields& fields);
};

/// Dates are server universal time.
class ProfileMixAndMatchSale final : public ProfileEntry {
public:
    int numOfPurchased = 0;
    DateTime startTime;
    DateTime endTime;
    DateTime lastForcePopupShowingTime;
    std::vector<std::vector<MixAndMatchSetItem>> sets;
    bool alreadyShowedOnce = false;
    bool alreadySentSaleSet = false;

    /// Also drops this sale's products from the record of purchases.
    void Reset() override;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
