// The home button of a store-wide coin sale, general or seasonal: a tap goes to the store.
#pragma once

#include "features/sales/storesales/widgets/SaleButton.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"

namespace rummage {

class CoinSaleButton : public SaleButton {
public:
    void OnClicked() override
    {
        if (status() == Status::ACTIVE)
            panel().mainScreen().SetPanel(MainScreen::PanelType::STORE, true, name());
    }
};

} // namespace rummage
