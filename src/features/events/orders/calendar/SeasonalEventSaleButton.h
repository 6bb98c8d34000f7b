// The seasonal sale's button on the home screen: shown while the sale may be bought, in the look that the current
// event names, with the time left in the sale's three days. A tap opens the event's sale popup.
#pragma once

#include "features/sales/storesales/widgets/SaleButton.h"

namespace rummage {

class SeasonalEventSaleButton : public SaleButton {
public:
    void Init() override;
    void OnClicked() override;
    int unlockLevel() const override;
    bool forceHideNotification() const override;

private:
    Status status() const override;
    std::optional<TimeSpan> countdown() const override;
    std::string visualPath() const override;
    std::string_view idleState() const override { return "IconIdle"; }
};

} // namespace rummage
