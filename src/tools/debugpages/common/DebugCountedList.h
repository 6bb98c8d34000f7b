// A list of what the player holds, under a header that counts it: "3 Items Purchased", or the text for none. The
// rows are fixed when the page is built.
#pragma once

#include "tools/debugmenu/controls/DebugHeaderControl.h"

#include <vector>

namespace rummage {

/// `rows(parent, item, isFirst, isLast)` makes the rows of one item, in list order.
template <class T, class MakeRows>
void CreateCountedList(
    Object& parent, const std::vector<T>& items, std::string_view format, const std::string& none, MakeRows rows)
{
    DebugHeaderControl::CreateCount(parent, items.size(), format, none);
    for (size_t i = 0; i < items.size(); ++i)
        rows(parent, items[i], i == 0, i + 1 == items.size());
}

} // namespace rummage
