// The double pack's button on the home screen, which opens its popup.
#pragma once

#include "features/sales/storesales/widgets/SaleButton.h"

namespace rummage {

class SaleHomePanelButton : public SaleButton {
public:
    void OnClicked() override;
    int unlockLevel() const override;
    bool forceHideNotification() const override;

protected:
    void Update() override;

private:
    Status status() const override;
    /// None without the server clock.
    std::string label() const override;

    bool m_wasOnline = false;
};

} // namespace rummage
