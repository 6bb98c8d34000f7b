// A sale's page in the carousel, in the store and on the loss popups alike. Its buy button only calls back.
// Its template is one line: <SaleBanner color="teal" icon="emoji:🎁" string="mySaleTitle"/>
#pragma once

#include "engine/core/Callback.h"
#include "features/sales/storesales/widgets/SaleView.h"

namespace rummage {

class SaleBanner : public SaleView {
public:
    void Init(std::shared_ptr<SaleOffer> offer, SalePlace place, Callback<SaleOffer&> onBuyClicked);
    /// The seconds that buying it adds to the level; under 1 hides the line.
    void ShowExtraTime(int seconds);
};

} // namespace rummage
