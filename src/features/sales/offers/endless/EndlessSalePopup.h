// The popup "endlessSale": six steps of the weekly path at a time.
#pragma once

#include "features/sales/offers/steps/StepSalePopup.h"

namespace rummage {

class EndlessSalePopup : public StepSalePopup {
protected:
    StepSale& sale() const override;
    const StepSaleLook& look() const override;
    std::string_view elementName() const override { return "EndlessSaleElement"; }
    Feedback feedback() const override { return {.earlierAt = 0.15f, .speed = 2}; }
    Json SaleParameters() const override;
    void OnShow(const Params& params) override;

private:
    /// The seasonal event that the popup was opened in; empty outside one.
    std::string m_seasonalID;
};

} // namespace rummage
