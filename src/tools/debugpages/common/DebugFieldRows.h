// Rows bound straight to a member of a save entry, for pages whose setters only write: the page's hide saves them.
// The member must outlive the page, as the profile's entries do.
#pragma once

#include "engine/values/DateTime.h"
#include "tools/debugmenu/controls/DebugValueControl.h"

#include <string>

namespace rummage {

class Object;

namespace DebugFieldRows {

/// Where a row stands in its card.
struct Corners {
    bool isTop = true;
    bool isBottom = true;
};

/// A whole number from 0 to `maxValue`; its reset button puts 0.
void Number(Object& parent, const std::string& title, int& field, int maxValue = DebugValueControl::DEFAULT_MAX_VALUE,
    Corners corners = {});
/// An on/off switch.
void Flag(Object& parent, const std::string& title, bool& field, Corners corners = {});
/// A date within the date row's own range; its reset puts the unset date.
void Date(Object& parent, const std::string& title, DateTime& field, Corners corners = {});

} // namespace DebugFieldRows

} // namespace rummage
