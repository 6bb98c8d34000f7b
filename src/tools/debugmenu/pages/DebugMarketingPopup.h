// "Marketing": a page with no rows yet, which no entry of the root opens.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugMarketingPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Marketing"; }

protected:
    void CreateControls(Object&) override { }
};

} // namespace rummage
