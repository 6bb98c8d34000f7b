// What the player has bought in the web shop, and how often it has been offered.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Decimal.h"
#include "profile/ProfileEntry.h"

#include <string>
#include <vector>

namespace rummage {

/// A paid transaction. Its two prices mean the reverse of a store purchase's.
struct WebShopPurchaseData {
    DateTime date;
    std::string transactionId;
    std::string product;
    Decimal price; ///< As charged, in `currency`.
    std::string currency;
    Decimal originalPrice; ///< In US dollars; 0 for an unknown currency.
    int coinsPurchased = 0;

    void List(Fields& fields);
};

class ProfileWebShop final : public ProfileEntry {
public:
    std::vector<WebShopPurchaseData> previousPurchases;
    std::string idInitializedInServer;
    bool webShopVisited = false;
    bool homeButtonClicked = false;
    DateTime lastTimeTriggeredFromMainScreen;
    DateTime lastTimeTriggeredFromGameScreen;
    int triggeredFromMainScreenAmount = 0;
    int triggeredFromGameScreenAmount = 0;
    DateTime lastTimeFreeGiftClaimed;
    /// The transaction ids of the free gifts granted, which are not purchases to record but are granted once too.
    std::vector<std::string> freeGiftTransactionIds;

    /// Lifetime value: US dollars spent in the web shop.
    float ltv() const;
    /// Whether a purchase or gift of that transaction id has been granted.
    bool WasGranted(std::string_view transactionId) const;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
