// Asks before a step's level is put aside in place of a kept one that is still valid: the two keys side by side.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class HolidayChallengeSkipPopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
