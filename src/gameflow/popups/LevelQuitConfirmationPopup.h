// The popup "levelQuitConfirmation": each press of its confirm button shows the next page of what would be lost, and
// the last one quits. Show parameters: "levelBadge", "pearlsCollected", "coinsCollected". Canceled means to play on.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class LostItemsPanel;

class LevelQuitConfirmationPopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    Ref<LostItemsPanel> m_lostItemsPanel;
};

} // namespace rummage
