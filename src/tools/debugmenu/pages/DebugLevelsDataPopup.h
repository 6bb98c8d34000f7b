// "Levels Data": which level catalogue is in use, the built-in one forced, a bundle loaded from an address, and the
// player's attempts, ease and difficulty.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugLevelsDataPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Levels Data"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
