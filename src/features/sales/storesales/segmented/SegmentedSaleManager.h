// Runs the sales that the remote parameter "segmentedSales" lists for this player. It holds those that are valid and
// in time; the unlocked one of the highest priority is the current sale, which has the home button and the overlay.
// Each sale brings its own settings, so no configuration switches it or sets its level.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Singleton.h"
#include "features/sales/storesales/segmented/SegmentedSale.h"

#include <memory>

namespace rummage {

enum class SegmentedSaleStatus { ACTIVE, NON_ACTIVE, LOCKED, OFFLINE };

/// Its `OnStatusChanged` is raised whenever the held sales or the current one may have changed too.
class SegmentedSaleManager : public TimedFeatureManager<SegmentedSaleStatus>, public Singleton<SegmentedSaleManager> {
public:
    /// Shared, as a reload makes every sale anew while widgets and a purchase may still hold the old ones.
    using SalePtr = std::shared_ptr<SegmentedSale>;

    static constexpr const char* REVIVE_TYPE = "BannerSegmentedSale";

    void Init() override;
    /// Loads the sales again, from the profile and then from the last remote list.
    void ReInit();
    void LoadRemote(std::string text);
    /// Forgets the saved sales, but not which were bought.
    void LoadRemoteReset(bool reset);

    bool IsActive() const { return status() == Status::ACTIVE; }
    /// Saved ones first, then new remote ones; this order breaks ties of priority.
    const std::vector<SalePtr>& sales() const { return m_sales; }
    /// Null for none.
    const SalePtr& currentSale() const { return m_currentSale; }
    bool hasSale() const { return m_currentSale != nullptr; }
    /// The looks that a sale can name.
    const SegmentedSaleUISets& uiSets() const { return m_uiSets; }

    bool IsGoingToShowPopup() const;
    /// True when the current sale's overlay is due, which then counts as shown.
    bool HandlePopup() override;

    /// Tells which of the sales that share a product is about to be bought.
    void StartPurchasing(SalePtr sale) { m_purchasing = std::move(sale); }
    const SalePtr& purchasing() const { return m_purchasing; }
    bool IsPurchasingProduct(const std::string& productId) const;
    /// Whether the last segmented sale that was bought sold that product.
    bool IsRevive(const std::string& productId) const { return m_lastPurchasedSaleProductId == productId; }
    void ClearReviveParameters() { m_lastPurchasedSaleProductId.reset(); }

private:
    void OnCreate() override;
    /// Loads what waited for the clock and the catalogue, drops the sales whose time is over, and polls.
    void Update() override;
    /// The current sale's status may have changed by the clock.
    bool isRefreshDue() const override { return onlineStatus() != status(); }
    /// A locked current sale is asked again each frame, as a held sale unlocks by the level alone.
    bool waitsWhileLocked() const override { return false; }
    /// Without a current sale there is nothing to be offline about.
    Status statusWhileOffline() const override { return m_currentSale ? Status::OFFLINE : Status::NON_ACTIVE; }
    void RefreshOnline(bool /*force*/) override { SetStatus(onlineStatus()); }
    void OnProfileRestored(bool success) override;

    void AddRemoteSales();
    void TryAdd(SegmentedSaleEntry entry);
    std::vector<SalePtr>::iterator FindSale(const std::string& id);
    void Save() const;
    /// Chooses the current sale, works out the status, and announces them.
    void Refresh();
    Status onlineStatus() const;
    void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context);

    SegmentedSaleUISets m_uiSets;
    std::string m_cachedRemoteData;
    std::vector<SalePtr> m_sales;
    SalePtr m_currentSale;
    /// The last reload came before the server clock or the catalogue, and is still to be done.
    bool m_isLoadPending = false;
    bool m_hasPlayedLevel = false;
    SalePtr m_purchasing;
    std::optional<std::string> m_lastPurchasedSaleProductId;
};

} // namespace rummage
