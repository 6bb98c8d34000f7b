// "Home Buttons": the home screen's daily button clicks, its rearrangement tutorials, and the date of the last click.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugHomeButtonsPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Home Buttons"; }
    std::set<std::string> keywords() const override { return {"notification icons"}; }

protected:
    void CreateControls(Object& parent) override;

private:
    /// "Last Opened", shown again after the buttons that change it.
    Ref<DebugControl> m_lastDayPlayed;
};

} // namespace rummage
