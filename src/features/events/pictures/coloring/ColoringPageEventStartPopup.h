// The popup "coloringPageStartPopup", shown once for each page: the page that runs and its time left. Any of its
// buttons, the close button and the back key too, leads on to the page's screen.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class ColoringPageEventStartPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
