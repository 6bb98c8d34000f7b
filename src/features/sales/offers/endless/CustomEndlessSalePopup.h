// The popup of a custom endless edition, under the window id that its calendar names: its six steps, a few at a time.
#pragma once

#include "features/sales/offers/steps/StepSalePopup.h"

namespace rummage {

class CustomEndlessSalePopup : public StepSalePopup {
protected:
    StepSale& sale() const override;
    const StepSaleLook& look() const override;
    std::string_view elementName() const override { return "CustomEndlessSaleElement"; }
    Feedback feedback() const override { return {.earlierAt = 0.3f, .speed = 1, .showsElementRewards = true}; }
    Json SaleParameters() const override;
    void OnShow(const Params& params) override;
};

} // namespace rummage
