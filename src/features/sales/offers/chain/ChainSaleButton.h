// The chain sale's button on the home screen, dressed as its sale, with the time left; it opens the sale's popup.
#pragma once

#include "features/sales/storesales/widgets/SaleButton.h"

namespace rummage {

class ChainSaleButton : public SaleButton {
public:
    void Init() override;
    void OnClicked() override;
    int unlockLevel() const override;

private:
    Status status() const override;
    std::optional<TimeSpan> countdown() const override;
    std::string visualPath() const override;
};

} // namespace rummage
