// Turns a paid product into what the player gets: grants its payouts, queues their feedback, reports the transaction.
#pragma once

#include "profile/records/Reward.h"
#include "store/StoreProduct.h"

#include <vector>

namespace rummage::StorePurchaseHandler {

/// While "isRestoring", only the removal of ads is granted, and nothing is reported.
void Apply(const StoreProduct& product, const PurchaseContext& context = {},
    const std::vector<StorePayout>& dynamicPurchasePayout = {});

/// What Apply would grant for them outside a coin sale, the removal of ads aside. Tiles and offers show this.
std::vector<Reward> RewardsOf(const std::vector<StorePayout>& payouts);

/// Adds to a coin sale's context the amounts that are on offer now, which hold however late the payment comes.
PurchaseContext WithSaleCoins(const StoreProduct& product, PurchaseContext context);

/// The parameter "productsSpent" of a transaction paid in real money.
Json RealCurrencySpent(Decimal price, const std::string& currency);

} // namespace rummage::StorePurchaseHandler
