/*
 * Makes a spacer row and returns its object, not the control.
 */
#include "tools/debugmenu/controls/DebugSpacerControl.h"

namespace rummage {

Object& DebugSpacerControl::Create(Object& parent)
{
    return Make<DebugSpacerControl>(parent, "DebugSpacerControl", "Spacer").object();
}

} // namespace rummage
