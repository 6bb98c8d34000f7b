// The current segmented sale's button on the home screen, which opens its overlay.
#pragma once

#include "features/sales/storesales/widgets/SaleButton.h"

namespace rummage {

class SegmentedSaleButton : public SaleButton {
public:
    void Init() override;
    void OnClicked() override;
    int unlockLevel() const override;
    bool forceHideNotification() const override;

private:
    Status status() const override;
    std::optional<TimeSpan> countdown() const override;
    std::string discountText() const override;
    std::string visualPath() const override;
};

} // namespace rummage
