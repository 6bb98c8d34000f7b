// "Deep Links": the links whose reward the player has had, and a reset that lets each reward again.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugDeepLinksPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Deep Links"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
