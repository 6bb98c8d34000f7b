// The popups "vip", whose showing makes the player a VIP, and "realWorldGift". Each is cancelled when declined.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class VIPPopup : public Popup {
protected:
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& name) override;
};

class RealWorldGiftPopup : public Popup {
protected:
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
