// The popups about the game's own version: the prompts to update, and the celebration afterwards.
// Each opens with a fanfare, and the music waits while it shows.
#pragma once

#include "app/windows/GenericPopup.h"

namespace rummage {

/// Both "suggestedUpdate" and "mandatoryUpdate".
class SuggestedUpdatePopup : public GenericPopup {
private:
    void OnShow(const Params& params) override;
    void OnHide() override;
};

/// Grants its gift as it shows, once for each update.
class NewGameVersionPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnButtonClicked(const std::string& button) override;
};

} // namespace rummage
