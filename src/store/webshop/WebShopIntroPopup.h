// The popup "webShopIntroPopup". Its words depend on "isTriggeredFromMainScreen" or "isTriggeredFromGameScreen".
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class WebShopIntroPopup : public Popup {
protected:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

private:
    void ShowTexts(std::string_view title, std::string_view objective1, std::string_view objective2);
};

} // namespace rummage
