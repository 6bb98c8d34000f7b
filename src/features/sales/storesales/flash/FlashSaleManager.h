// Starts and ends the flash sales of the built-in schedule, which a remote definition may add to or override.
// One runs at a time. scripts/make-flash-sales writes the schedule.
#pragma once

#include "engine/core/Singleton.h"
#include "features/sales/storesales/StoreSaleManager.h"
#include "features/sales/storesales/flash/FlashSale.h"
#include "store/StoreProduct.h"

#include <optional>

namespace rummage {

enum class FlashSaleStatus { LOCKED, ACTIVE, NON_ACTIVE, OFFLINE };

/// Its `OnStatusChanged` is raised also when one sale follows another with no pause, or the running one is defined
/// anew.
class FlashSaleManager : public StoreSaleManager<FlashSaleStatus>, public Singleton<FlashSaleManager> {
public:
    using Sale = FlashSale;

    static constexpr std::string_view PATH = "JSON/FlashSaleEvents.json";
    static constexpr const char* SALE_NAME = "flashSale";
    static constexpr const char* REVIVE_TYPE = "BannerFlashSale";
    /// A store tile laid out with this product id is the running sale's.
    static constexpr const char* DEFAULT_PRODUCT_ID = "flashsale";
    /// How often a new sale is looked for, on the device's clock.
    static constexpr TimeSpan UPDATE_CALCULATE_INTERVAL = TimeSpan::FromSeconds(60);

    FlashSaleManager() : StoreSaleManager("flashSale") { }
    void Init() override;

    bool isStateActive() const { return status() == Status::ACTIVE; }

    /// Null for none. Good until the next remote definition arrives.
    const Sale* currentSale() const;
    /// The profile names a current sale.
    bool hasSale() const;
    /// Every sale defined, in the order of its definition.
    const std::vector<Sale>& sales() const { return m_sales; }
    /// The sale that starts first after now, the earlier listed of two alike; null for none or without the clock.
    const Sale* NextSale() const;
    /// Zero unless ACTIVE.
    TimeSpan timeRemaining() const override;
    PurchaseContext AsEngineAnalytics() const;

    bool IsGoingToShowPopup() const;
    /// True when the overlay is due, which then counts as shown.
    bool HandlePopup() override;

    /// Whether the last flash sale that was bought sold that product.
    bool IsRevive(const std::string& productId) const { return m_lastBoughtSaleProductId == productId; }
    void ReviveParametersClear() { m_lastBoughtSaleProductId.reset(); }

    void LoadRemote(std::string data);
    void LoadRemoteReset(bool reset);

private:
    void OnCreate() override;
    /// Every frame, as a sale runs out or its purchase limit is reached.
    bool isRefreshDue() const override { return true; }
    bool forcesRefreshOnUnlock() const override { return true; }
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;

    void Load();
    void AddSales(const Json& definition);
    /// Ends the current sale if it has run out, or whatever it is while `isLocked`, and starts the next available.
    void CalculateCurrentSale(bool isLocked);
    /// Sets the status, and announces a new current sale as a change too.
    void SetState(Status state);
    void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context);

    std::vector<Sale> m_sales;
    /// The current sale when OnStatusChanged was last raised.
    std::string m_announcedSaleId;
    DateTime m_lastCalculate;
    bool m_hasPlayedLevel = false;
    std::optional<int> m_lastLevelPopupShown;
    std::optional<std::string> m_lastBoughtSaleProductId;
};

} // namespace rummage
