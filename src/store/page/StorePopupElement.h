// One product's tile on the store page: its price, and what the catalogue says that it pays, with a coin sale's bonus.
// It fills whichever parts it has; the pieces StoreCoins, StoreCoinPack and StoreBundle name them.
//
//     <Object with="StorePopupElement" product="coinPack01"> … <StoreBuyButton/> </Object>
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
    void ShowCoins(double quantity);
    void ShowItems(const std::vector<StorePayout>& payouts);
    void ShowIcons();

    std::string m_productID;
};

} // namespace rummage
