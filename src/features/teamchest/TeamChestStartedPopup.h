// The popup "teamChestStarted", which announces the week's team chest. Shown with "isCallToAction", to a player
// without a team, it asks the player to join one instead. A chest that ends under it closes it cancelled.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class TeamChestStartedPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey("CloseButton"); }
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
