// The popup "purchaseFeedback", which thanks the player. It takes "isFreeGift", and closes with what it was shown with.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class PurchaseFeedbackPopup : public Popup {
protected:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

private:
    Params m_params;
};

} // namespace rummage
