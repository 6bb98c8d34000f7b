// The popup "playPoints": shows, once, what the store's points programme has granted.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class PlayPointsPopup : public Popup {
protected:
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string&) override { Close(false); }
};

} // namespace rummage
