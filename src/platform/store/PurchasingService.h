// The device's in-app purchasing service. It answers on the main thread, always in a later frame.
#pragma once

#include "engine/core/Callback.h"
#include "engine/values/DateTime.h"
#include "platform/store/StoreListing.h"

#include <optional>
#include <string>
#include <vector>

namespace rummage {

struct SubscriptionInfo {
    DateTime purchaseDate;
    DateTime expireDate;
};

class PurchasingService {
public:
    struct ProductRequest {
        std::string id;
        StoreProductType type{};
        // Where one is empty, that store knows the product by `id`.
        std::string googleStoreID;
        std::string appleStoreID;
    };

    /// A purchase that is answered PENDING, or not at all, is delivered again.
    enum class Processing { COMPLETE, PENDING };

    class Listener {
    public:
        /// With a listing for each product asked for, in that order. What the player owns has its receipt.
        virtual void OnInitialized(const std::vector<StoreListing>& listings) = 0;
        virtual void OnInitializeFailed(const std::string& reason) = 0;
        virtual Processing ProcessPurchase(const StoreListing& purchased) = 0;
        virtual void OnPurchaseFailed(const std::string& productId, StorePurchaseFailureReason reason) = 0;

    protected:
        ~Listener() = default;
    };

    /// Unfinished purchases are delivered after it has succeeded. It may be called again.
    virtual void Initialize(Listener& listener, std::vector<ProductRequest> products) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Apple's store only: delivers what the player owns, then answers.
    virtual void RestoreTransactions(Callback<bool> onDone) = 0;
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const StoreListing& product) const = 0;

protected:
    ~PurchasingService() = default;
};

} // namespace rummage
