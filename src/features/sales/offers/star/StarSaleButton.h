// The star sale's button on the home screen: the time left of the event, the stars of a won level counted into it,
// and a dot for tiers that have become claimable. It opens the popup.
#pragma once

#include "features/sales/storesales/widgets/SaleButton.h"

namespace rummage {

class StarSaleButton : public SaleButton {
public:
    void Init() override;
    void OnClicked() override;
    int unlockLevel() const override;
    bool isGoingToShowPopupOrScreen() const override;
    bool forceHideNotification() const override;
    void Animate() override;

protected:
    void Update() override;

private:
    Status status() const override;
    std::optional<TimeSpan> countdown() const override;
};

} // namespace rummage
