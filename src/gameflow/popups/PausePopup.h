// The popup "pause": five settings, and the way to quit the level. It closes canceled to play on, or with "quit" true.
// Show parameters: "levelBadge", "pearlsCollected", "coinsCollected", and "customConfirmQuitPopup" (an id, or empty).
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class PausePopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    /// Opens the debug menu where it is unlocked.
    void OnTitleLongPress();
    void AskToQuit();
    void OnLevelQuitConfirmationPopupClosed(bool canceled);

    /// Hidden while the interstitial of a quit plays.
    Ref<Object> m_frame;
    Params m_params;
};

} // namespace rummage
