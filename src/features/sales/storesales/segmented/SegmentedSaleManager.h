// Runs the sales that the remote parameter "segmentedSales" lists for this player. It holds those that are valid and
// in time; the unlocked one of the highest priority is the current sale, which has the home button and the overlay.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "features/sales/storesales/segmented/SegmentedSale.h"

#include <memory>

namespace rummage {

class SegmentedSaleManager : public ManagerBase, public Singleton<SegmentedSaleManager> {
public:
    enum class Status { ACTIVE, NON_ACTIVE, LOCKED, OFFLINE };
    /// Shared, as a reload makes every sale anew while widgets and a purchase may still hold the old ones.
    using SalePtr = std::shared_ptr<SegmentedSale>;

    static constexpr const char* REVIVE_TYPE = "BannerSegmentedSale";

    /// The held sales, the current one or the status may have changed.
    static inline Event<> OnSaleChanged;

    void Init() override;
    /// Loads the sales again, from the profile and then from the last remote list.
    void ReInit();
    void LoadRemote(std::string text);
    /// Forgets the saved sales, but not which were bought.
    void LoadRemoteReset(bool reset);

    Status status() const { return m_status; }
    bool IsActive() const { return m_status == Status::ACTIVE; }
    /// Saved ones first, then new remote ones; this order breaks ties of priority.
    const std::vector<SalePtr>& sales() const { return m_sales; }
    /// Null for none.
    const SalePtr& currentSale() const { return m_currentSale; }

    bool IsGoingToShowPopup() const;
    /// True when the current sale's overlay is due, which then counts as shown.
    bool HandlePopup();

    /// Tells which of the sales that share a product is about to be bought.
    void StartPurchasing(SalePtr sale) { m_purchasing = std::move(sale); }
    const SalePtr& purchasing() const { return m_purchasing; }
    bool IsPurchasingProduct(const std::string& productId) const;
    /// Whether the last segmented sale that was bought sold that product.
    bool IsRevive(const std::string& productId) const { return m_lastPurchasedSaleProductId == productId; }
    void ClearReviveParameters() { m_lastPurchasedSaleProductId.reset(); }

private:
    void OnCreate() override;
    void Update() override;

    void AddRemoteSales();
    void TryAdd(SegmentedSaleEntry entry);
    std::vector<SalePtr>::iterator FindSale(const std::string& id);
    void Save() const;
    /// Chooses the current sale, works out the status, and announces them.
    void Refresh();
    Status CalculateStatus() const;
    void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context);

    SegmentedSaleUISets m_uiSets;
    std::string m_cachedRemoteData;
    std::vector<SalePtr> m_sales;
    SalePtr m_currentSale;
    Status m_status = Status::NON_ACTIVE;
    /// The last reload came before the server clock or the catalogue, and is still to be done.
    bool m_isLoadPending = false;
    bool m_hasPlayedLevel = false;
    SalePtr m_purchasing;
    std::optional<std::string> m_lastPurchasedSaleProductId;
};

} // namespace rummage
