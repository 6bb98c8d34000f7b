// The mix-and-match sale's button on the home screen, with the time left in the window; it opens the screen.
#pragma once

#include "features/sales/storesales/widgets/SaleButton.h"

namespace rummage {

class MixAndMatchSaleButton : public SaleButton {
public:
    void Init() override;
    void OnClicked() override;
    int unlockLevel() const override;
    bool forceHideNotification() const override;

private:
    Status status() const override;
    std::optional<TimeSpan> countdown() const override;
    std::string_view idleClip() const override { return "MixAndMatchSaleButtonIconIdle"; }
};

} // namespace rummage
