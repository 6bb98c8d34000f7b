// The content of a coin pack's or a bundle's tile: what the catalogue says that it pays, with a coin sale's bonus.
// It fills whichever parts the tile has; the pieces StoreCoins, StoreCoinPack and StoreBundle name them.
#pragma once

#include "store/page/StoreElementWrapper.h"

#include <string_view>

namespace rummage {

class StorePopupElement;

class PayoutsWrapper : public StoreElementWrapper {
public:
    /// False for the products that can be bought only once.
    static bool GetsCoinBonus(std::string_view productId);

    explicit PayoutsWrapper(StorePopupElement& tile) : m_tile(tile) { }

    void Show(const std::vector<StorePayout>& payouts) override;

private:
    void ShowCoins(double quantity) const;
    void ShowItems(const std::vector<StorePayout>& payouts) const;
    void ShowIcons() const;

    StorePopupElement& m_tile;
};

} // namespace rummage
