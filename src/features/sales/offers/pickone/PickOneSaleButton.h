// The pick-one sale's button on the home screen, with the time left in the window; it opens the popup.
#pragma once

#include "features/sales/storesales/widgets/SaleButton.h"

namespace rummage {

class PickOneSaleButton : public SaleButton {
public:
    void Init() override;
    void OnClicked() override;
    int unlockLevel() const override;

private:
    Status status() const override;
    std::optional<TimeSpan> countdown() const override;
    std::string visualPath() const override { return "PickOneSaleIcon"; }
};

} // namespace rummage
