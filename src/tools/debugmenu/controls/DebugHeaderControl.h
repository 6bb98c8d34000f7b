// A heading above a card of rows, always in capitals.
#pragma once

#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class DebugHeaderControl : public DebugControl {
public:
    static DebugHeaderControl& Create(Object& parent, const std::string& text);
    /// The header of a counted list: `none` for an empty one, else `format` with {0} the count and {1} an "s" for
    /// more than one, as in "3 Links Rewarded".
    static DebugHeaderControl& CreateCount(
        Object& parent, size_t count, std::string_view format, const std::string& none);
};

} // namespace rummage
