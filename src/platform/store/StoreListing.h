// A product as the device's store knows it: its price, and the receipt of its last purchase.
#pragma once

#include "engine/values/Decimal.h"
#include "engine/values/Enum.h"

#include <string>

namespace rummage {

enum class StoreProductType { CONSUMABLE, NON_CONSUMABLE, SUBSCRIPTION };

NAMED_ENUM(StorePurchaseFailureReason, PURCHASING_UNAVAILABLE, EXISTING_PURCHASE_PENDING, PRODUCT_UNAVAILABLE,
    SIGNATURE_INVALID, USER_CANCELLED, PAYMENT_DECLINED, DUPLICATE_TRANSACTION, UNKNOWN);

struct StoreListing {
    std::string id;              ///< The catalogue's, which the whole game uses.
    std::string storeSpecificId; ///< In the store that serves the device.
    StoreProductType type = StoreProductType::CONSUMABLE;

    std::string localizedPriceString;
    Decimal localizedPrice;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;

    /// JSON text with "Store" and "Payload".
    std::string receipt;
    std::string transactionID;

    bool hasReceipt() const { return !receipt.empty(); }
};

} // namespace rummage
