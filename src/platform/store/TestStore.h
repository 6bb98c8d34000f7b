// The desktop's stand-in for the purchasing service: a sheet that charges no money, with "BuyButton" and "CloseButton".
// It sells what JSON/TestStorePrices.json prices, keeps its receipts in the data folder, and delivers the unfinished
// ones again at the next start. Without a connection it waits to start, and refuses to sell.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "engine/values/Json.h"
#include "platform/store/PurchasingService.h"

#include <set>

namespace rummage {

class TestStore final : public Component, public PurchasingService, public Singleton<TestStore> {
public:
    static constexpr std::string_view RECEIPTS_FILE = "services/receipts.json";
    /// From a request to its answer, and from the payment to its delivery.
    static constexpr float ANSWER_SECONDS = 0.3f;

    struct Faults {
        /// It does not start while this is set.
        bool unready = false;
        /// Payments stay pending. They clear at a start without this fault.
        bool defer = false;
        /// Payments fail for this reason.
        std::optional<StorePurchaseFailureReason> failure;
        std::set<std::string> unavailableProducts;
    };

    /// What goes wrong in this run. It may be set before the game has loaded.
    static Faults& faults();

    /// The currency that the sheet prices in; its prices are the dollar prices at this rate.
    struct Currency {
        /// ISO 4217, as "EUR".
        std::string code = "USD";
        /// US dollars for one unit of it.
        Decimal dollars = 1;
    };

    /// The currency of this run's store. It may be set before the game has loaded.
    static Currency& currency();

    void Initialize(Listener& listener, std::vector<ProductRequest> products) override;
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions(Callback<bool> onDone) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const StoreListing& product) const override;

private:
    struct Order {
        std::string id;
        std::string productId;
        DateTime date;
        bool isDeferred = false;
        /// The game has granted it. Only what the player goes on owning is kept after that.
        bool isFinished = false;
    };

    void OnCreate() override;
    void Update() override;
    Coroutine Start(std::vector<ProductRequest> products);
    StoreListing MakeListing(const ProductRequest& request) const;
    const StoreListing* FindListing(std::string_view productId) const;
    std::optional<StorePurchaseFailureReason> WhyNotForSale(const std::string& productId) const;
    void OpenSheet(const StoreListing& listing);
    void CloseSheet(bool pays);
    void Fail(const std::string& productId, StorePurchaseFailureReason reason);
    void Deliver(const Order& order);
    bool SaveOrders() const;

    Listener* m_listener = nullptr;
    Json m_prices;
    std::vector<StoreListing> m_listings;
    std::vector<Order> m_orders;
    int m_orderCount = 0;
    Ref<Routine> m_starting;
    Ref<Object> m_sheet;
    std::string m_sheetProductId;
};

} // namespace rummage
