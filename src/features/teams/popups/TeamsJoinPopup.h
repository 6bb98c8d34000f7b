// The invitation to teams at the teams level, "teamsJoin" and "teamsSuggestion": confirmed, it leads to the tab.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class TeamsJoinPopup : public Popup {
protected:
    void OnShow(const Params& params) override;
    /// The back key closes it only where its close button shows.
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& name) override;

private:
    bool m_isCloseAvailable = true;
};

} // namespace rummage
