// What the player has bought in the store, and the payouts that wait for their purchase to complete.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Decimal.h"
#include "profile/ProfileEntry.h"
#include "profile/records/StorePayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

struct PurchaseRecord {
    std::string product;
    DateTime date;         ///< Universal time.
    Decimal price;         ///< In US dollars; 0 when restored.
    Decimal originalPrice; ///< In the store's currency.
    std::string originalCurrency;
    bool isRestored = false;
    std::string transactionId; ///< The store's; empty in older files.

    void List(Fields& fields);
};

/// A payout chosen when its purchase began, kept so that it survives a restart.
struct DynamicPurchasePack {
    std::string packageId;
    DateTime timestamp; ///< Server local time.
    std::vector<StorePayout> payout;

    void List(Fields& fields);
};

class ProfilePurchases final : public ProfileEntry {
public:
    using Purchase = PurchaseRecord;
    using DynamicPurchasePack = rummage::DynamicPurchasePack;

    std::vector<Purchase> purchases; ///< Oldest first.
    std::vector<DynamicPurchasePack> dynamicPurchases;
    float maxInAppPurchase = 0;
    int lastMilestoneReported = 0;

    /// Records a purchase and restarts the counters since the last one. A non-consumable is recorded only once.
    void Add(const std::string& product, DateTime date, Decimal price, Decimal originalPrice,
        const std::string& originalCurrency, bool isNonConsumable, bool isRestored,
        const std::string& transactionId = {});
    bool WasPurchased(std::string_view product) const;
    bool HasTransaction(std::string_view transactionId) const;
    /// Lifetime value: US dollars spent in the store.
    float ltv() const;

    /// Parks a payout for the product and saves the profile.
    void AddDynamicPurchaseData(const std::string& productId, std::vector<StorePayout> payout);
    /// Takes the payout last parked for the product, if any, and saves the profile.
    std::optional<std::vector<StorePayout>> PopDynamicPurchasePayout(std::string_view productId);

    void Load(const Json& node) override;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
