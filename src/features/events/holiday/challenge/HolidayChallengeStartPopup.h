// The intro of a challenge, shown once by the home screen under the window id that the challenge's data names. It
// closes cancelled by itself when the challenge ends under it.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class HolidayChallengeStartPopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
