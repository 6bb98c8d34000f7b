// Asks before a step's level is put aside in place of a kept one that is still valid: the two keys side by side.
#pragma once

#include "app/windows/Popup.h"

#include <string_view>

namespace rummage {

class HolidayChallengeSkipPopup : public Popup {
public:
    /// Handed back, true, when the player closed the question to go home with the level still waiting.
    static constexpr std::string_view LEAVE_HOME = "leaveHome";

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
