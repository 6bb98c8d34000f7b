// "Prototyping": the touch selection assist of the level in play, tuned for the rest of the run. Opened from the game
// screen only.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugPrototypingPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Prototyping"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
