// The notice "cloudInactive", that progress is not being saved. Its button opens the help page, and it closes when the
// player comes back from there. Its other button opens the support desk.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class CloudInactivePopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnHide() override { m_helpPageVisit.EndLife(); }
    void OnUpdate() override;
    void OnButtonClicked(const std::string& button) override;
    void OpenHelpPage();
    void OnHelpPageLeft();

    Tracked m_helpPageVisit;
};

} // namespace rummage
