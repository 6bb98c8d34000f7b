// The gap between two cards of rows.
#pragma once

#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class DebugSpacerControl : public DebugControl {
public:
    /// The spacer's row, which the root page hides while it searches.
    static Object& Create(Object& parent);
};

} // namespace rummage
