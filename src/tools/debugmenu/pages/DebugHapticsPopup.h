// "Haptics": whether the device can vibrate, and a preset that overrides every haptic for the rest of the run.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugHapticsPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Haptics"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
