// "Tutorials": whether each tutorial is done, and a jump to the level of any of them.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugTutorialsPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Tutorials"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
