// The food truck's button on the home screen: the time left in the sale, and a claim mark once the final reward
// waits. It follows its manager by itself, as no refresh order of the panel names it.
#pragma once

#include "features/sales/storesales/widgets/SaleButton.h"

namespace rummage {

class FoodTruckSaleButton : public SaleButton {
public:
    void Init() override;
    void OnClicked() override;
    int unlockLevel() const override;
    bool forceHideNotification() const override;

private:
    Status status() const override;
    std::optional<TimeSpan> countdown() const override;
    std::string_view idleClip() const override { return "FoodTruckSaleButtonIconIdle"; }
    void Update() override;

    Ref<Object> m_claimButton;
};

} // namespace rummage
