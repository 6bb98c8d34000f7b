// The popup "crossPromotion": the picture of the loaded entry, and a button that opens its link.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class CrossPromotionPopup : public Popup {
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& button) override;
};

} // namespace rummage
