// "Version Update": the last version check, its reset, and the updates that the home screen can be made to offer.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugVersionUpdatePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Version Update"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
