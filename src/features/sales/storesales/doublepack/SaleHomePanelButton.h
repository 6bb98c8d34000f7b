// The double pack's button on the home screen, which opens its popup.
#pragma once

#include "features/sales/storesales/widgets/SaleButton.h"

namespace rummage {

class SaleHomePanelButton : public SaleButton {
public:
    SaleHomePanelButton() : SaleButton(EButtonsPriority::SALE) { }

    void OnClicked() override;
    int unlockLevel() const override;
    bool forceHideNotification() const override;

private:
    Status status() const override;
    std::string label() const override;
};

} // namespace rummage
