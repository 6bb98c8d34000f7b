// A segmented sale as its overlay and banners show it.
#pragma once

#include "features/sales/storesales/segmented/SegmentedSaleManager.h"

namespace rummage {

class HomePanel;

// Passes most questions on to the sale it holds, so the same class serves overlay and banners; the
// place tells their texts apart.
class SegmentedSaleOffer final : public SaleOffer {
public:
    /// Opens the current sale's overlay; there must be one.
    static void ShowOverlay(HomePanel& panel, bool isFromMapIcon);

    explicit SegmentedSaleOffer(SegmentedSaleManager::SalePtr sale) : m_sale(std::move(sale)) { }

    std::string productId() const override { return m_sale->productID(); }
    std::vector<StorePayout> payouts() const override { return AsPayouts(m_sale->parsedRewards()); }
    PurchaseContext context(bool isFromMapIcon) const override { return m_sale->AsEngineAnalytics(isFromMapIcon); }
    std::optional<TimeSpan> timeLeft() const override { return m_sale->timeRemaining(); }
    bool isOver() const override;
    std::string title(SalePlace place) const override;
    std::string infoText() const override;
    std::string discountText(SalePlace place) const override;
    bool reportsOverlay() const override { return false; }
    // Has to run before the store hooks are asked, as they find the context and payouts through
    // the manager's purchasing().
    void OnBuying() override { SegmentedSaleManager::instance().StartPurchasing(m_sale); }

private:
    // Shared ownership keeps this sale usable after a reload has replaced it in the manager, so an
    // open offer goes on showing the sale it was made for.
    SegmentedSaleManager::SalePtr m_sale;
};

} // namespace rummage
