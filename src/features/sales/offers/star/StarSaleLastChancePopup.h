// The popup "starSaleLastChancePopup": after an event, the coins that the reached tiers hold, and the promotion
// offered one last time. Buying grants every reached tier at once.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class StarSaleLastChancePopup : public Popup {
protected:
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& name) override;

private:
    void OnPurchaseComplete(bool success);

    bool m_purchaseInProgress = false;
};

} // namespace rummage
