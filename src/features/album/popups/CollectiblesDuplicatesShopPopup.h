// "collectiblesDuplicatesShopPopup": three chests bought with the currency that duplicate cards earn. A chest bought
// waits in the save until its overlay at home has been claimed.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class CollectiblesDuplicatesShopPopup : public Popup {
public:
    static constexpr int MAX_PRODUCTS_COUNT = 3;

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& name) override;
    void Buy(int tier);
    void ShowChest(int tier);
    void ShowInfo();
    void HideTooltips();
    void RefreshCurrency();
};

} // namespace rummage
