// One product's tile on the store page: its price, and what the catalogue says that it pays, with a coin sale's bonus.
// It fills whichever parts it has; the pieces StoreCoins, StoreCoinPack, StoreBundle and StoreDiscountTag name them.
// A discount in whole percent lights the tile's "DiscountBadge"; without one, or at 0, the tile shows none. A tile laid
// out as an offer's own (StoreHooks::TileProduct) sells what the offer names and drops its layout's discount for good.
//
//     <Object with="StorePopupElement" product="coinPack01" discount="35"> … <StoreBuyButton/> </Object>
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "store/StoreProduct.h"

#include <string>
#include <vector>

namespace rummage {

class StorePopupElement : public Component {
public:
    using ClickCallback = Callback<const StoreProduct&>;

    /// Once. Any button on the tile calls back, unless the catalogue lacks its product.
    void Init(ClickCallback callback);
    void Refresh();

    const std::string& productID() const { return m_productID; }
    /// Null while the catalogue lacks it.
    const StoreProduct* product() const;

private:
    void ReadProperties(Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowDiscount();
    void ShowCoins(double quantity);
    void ShowItems(const std::vector<StorePayout>& payouts);
    void ShowIcons();

    std::string m_productID;
    int m_discount = 0;
    /// As laid out, which fixes what kind of tile it is.
    std::string m_layoutProductID;
    /// The segmented sale's tile words its discount.
    bool m_isSegmentedSale = false;
};

} // namespace rummage
