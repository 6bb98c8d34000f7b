// "pearlChallengeRedesignReminder": the board's time is over, and the pearls shown may still buy something. Staying
// closes it uncancelled.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class PearlChallengeRedesignReminderPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey("QuitButton"); }
    void OnButtonClicked(const std::string& name) override { Close(name != "StayButton"); }
};

} // namespace rummage
