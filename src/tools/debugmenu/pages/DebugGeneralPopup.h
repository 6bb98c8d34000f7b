// "General": the frame-rate meter, the offline switch, and what is known of the game, the device and the sessions.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugGeneralPopup : public DebugPopupBase {
public:
    std::string title() const override { return "General"; }
    std::set<std::string> keywords() const override;

    /// "-" without a received link, else the link without its secure web scheme.
    static std::string FormatLink();

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
