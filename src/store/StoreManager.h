// The catalogue with its local prices, and the listener that grants and records every purchase.
// Its queries are static, and answer "none" until the purchasing service has started. Buy through PurchaseHelper.
//
// Any module may add products in its share of JSON/Store.json; platform/store/TestStore.h says where prices come from.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "platform/store/PurchasingService.h"
#include "store/StoreProduct.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class StoreManager : public ManagerBase, public Singleton<StoreManager>, private PurchasingService::Listener {
public:
    template <class T>
    using ByProduct = std::map<std::string, T, std::less<>>;

    static constexpr std::string_view STORE_SETS_PATHS[]
        = {"JSON/Store.json", "JSON/Store1.json", "JSON/Store2.json", "JSON/Store3.json", "JSON/Store4.json"};

    /// Also after a change of "store.set".
    static inline Event<const StoreProductCollection&> OnProductsInitialized;
    static inline Event<const StoreProduct&, const PurchaseContext&> OnPurchaseStarted;
    /// Every result, asked for or not. A success has been granted, recorded and saved.
    static inline Event<bool, const StoreProduct&, const PurchaseContext&> OnPurchaseComplete;
    static inline Event<bool, const PurchaseContext&> OnPurchaseRestored;

    explicit StoreManager(PurchasingService& service) : m_service(service) { }
    /// Here `initialized` means that the purchasing service has answered, which may be later or never.
    void Init() override;

    /// Null until the service has started.
    static const StoreProductCollection* products();
    static bool hasProducts() { return products() != nullptr; }
    /// Null also for an unknown id. Good until the end of the frame.
    static const StoreProduct* FindProduct(std::string_view productId);
    /// For the report of a failure, which may be of a product that the store does not know.
    static StoreProduct ProductOrBareId(const std::string& productId);
    /// The coins that each product pays, for those that pay any; null until the service has started.
    static const ByProduct<int>* idsToCoinsValue();

    static int currentStoreSet();
    /// Such as "set0".
    static std::string currentStoreSetAnalyticsId();
    static bool ignoreHighestCoinsPurchased();

    static bool CanPurchase(std::string_view productId);
    /// Never true of a consumable.
    static bool IsOwned(std::string_view productId);

    /// The price for a label: "$4.99", or "INR 400" where the game's font lacks the currency's sign.
    static std::string GetFormattedPriceString(std::string_view productId);
    static std::string GetFormattedPriceString(const StoreProduct& product);

    /// For PurchaseHelper. False, with nothing started or raised, when the product cannot be bought now.
    bool Purchase(const std::string& productId, const PurchaseContext& context,
        const std::vector<StorePayout>& dynamicPurchasePayout);
    /// Ends with OnPurchaseRestored. Only Apple's store restores on request; Google's does so at every start.
    void RestorePurchases(PurchaseContext context = {});

private:
    /// An unanswered request that a new one for the same product has replaced: its payment may still clear.
    struct EarlierRequest {
        std::string productId;
        PurchaseContext context;
        /// The new request has queued payouts on top of this one's.
        bool arePayoutsCovered = false;
    };

    void OnInitialized(const std::vector<StoreListing>& listings) override;
    void OnInitializeFailed(const std::string& reason) override;
    PurchasingService::Processing ProcessPurchase(const StoreListing& purchased) override;
    void OnPurchaseFailed(const std::string& productId, StorePurchaseFailureReason reason) override;

    void InitializePurchasing();
    /// False, with nothing changed, when what its payment must bring after a restart cannot be written.
    bool KeepRequest(const StoreProduct& product, const PurchaseContext& context,
        const std::vector<StorePayout>& dynamicPurchasePayout);
    /// Of a purchase that failed. The request that it replaced stands again.
    void WithdrawRequest(const std::string& productId);
    void Record(const StoreProduct& product, bool isRestored) const;
    void ReadSubscription(const StoreProduct& product);
    StoreProduct ProductFor(const StoreListing& listing) const;

    PurchasingService& m_service;
    StoreProductCollection m_products;
    ByProduct<std::vector<StorePayout>> m_payouts;
    ByProduct<int> m_idsToCoinsValue;
    /// Of the restore that is under way.
    PurchaseContext m_restoreContext;
    std::optional<EarlierRequest> m_earlierRequest;
};

} // namespace rummage
