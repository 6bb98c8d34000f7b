// "Server Time": which clock the game runs on, and the tester's offset that moves every reading of it.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugTimePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Server Time"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
