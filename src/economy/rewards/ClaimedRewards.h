// The totals of one claim by kind, as analytics report them. Rewards count as their alternatives where those apply.
#pragma once

#include "engine/values/Json.h"
#include "profile/records/Reward.h"

#include <map>
#include <string>
#include <vector>

namespace rummage {

class ClaimedRewards {
public:
    struct Item {
        std::string type; ///< "currency" or "powerUp".
        std::string name;
        int amount = 0;
    };

    explicit ClaimedRewards(const std::vector<Reward>& rewards);

    int TotalOf(Reward::Type type) const;
    /// "coinsReceived" and its like for every kind, and "isConnected".
    Json Parameters() const;
    /// The totals above 0.
    std::vector<Item> Items() const;
    /// {"items": [{"item": {"itemAmount", "itemName", "itemType"}}]}
    Json AsEngineAnalytics() const;

private:
    std::map<Reward::Type, int> m_totals;
};

} // namespace rummage
