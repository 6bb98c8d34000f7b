// A heading above a card of rows, always in capitals.
#pragma once

#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class DebugHeaderControl : public DebugControl {
public:
    static DebugHeaderControl& Create(Object& parent, const std::string& text);
};

} // namespace rummage
