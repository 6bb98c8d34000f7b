// A flash sale as its overlay and banners show it. It keeps its own copy, so it never sells the sale that follows.
#pragma once

#include "features/sales/storesales/flash/FlashSale.h"
#include "features/sales/storesales/widgets/SaleOffer.h"

namespace rummage {

class HomePanel;

class FlashSaleOffer final : public SaleOffer {
public:
    /// Opens the running sale's overlay.
    static void ShowOverlay(HomePanel& panel);

    explicit FlashSaleOffer(FlashSale sale) : m_sale(std::move(sale)) { }

    const std::string& TemplateFor(SalePlace place) const;

    std::string productId() const override { return m_sale.productId; }
    std::vector<StorePayout> payouts() const override { return AsPayouts(m_sale.parsedRewards); }
    PurchaseContext context(bool isFromMapIcon) const override;
    std::optional<TimeSpan> timeLeft() const override;
    bool isOver() const override;
    std::string title(SalePlace place) const override;
    std::string discountText(SalePlace place) const override;
    int freeCoinsOf(int totalCoins) const override { return totalCoins / 5; }

private:
    FlashSale m_sale;
};

} // namespace rummage
