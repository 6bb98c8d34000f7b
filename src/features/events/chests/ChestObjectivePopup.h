// "chestObjective": what is still missing for the chest that the text "chest_type" names.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class ChestObjectivePopup : public Popup {
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey("ContinueButton"); }
    void OnButtonClicked(const std::string&) override { Close(false); }

    void ShowLevelObjective();
    void ShowStarObjective();
};

} // namespace rummage
