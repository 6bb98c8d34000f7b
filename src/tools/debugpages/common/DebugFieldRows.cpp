#include "tools/debugpages/common/DebugFieldRows.h"

#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"

namespace rummage {

namespace DebugFieldRows {

void Number(Object& parent, const std::string& title, int& field, int maxValue, Corners corners)
{
    DebugValueControl::Create(
        parent, title, [&field] { return field; }, [&field](int value) { field = value; },
        {.maxValue = maxValue, .isTop = corners.isTop, .isBottom = corners.isBottom});
}

void Flag(Object& parent, const std::string& title, bool& field, Corners corners)
{
    DebugToggleSwitchControl::Create(
        parent, title, [&field] { return field; }, [&field](bool value) { field = value; }, corners.isTop,
        corners.isBottom);
}

void Date(Object& parent, const std::string& title, DateTime& field, Corners corners)
{
    DebugDateTimeControl::Create(
        parent, title, [&field] { return field; }, [&field](DateTime value) { field = value; },
        {.isTop = corners.isTop, .isBottom = corners.isBottom});
}

} // namespace DebugFieldRows

} // namespace rummage
