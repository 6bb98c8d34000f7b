#include "tools/debugpages/common/DebugSavedRows.h"

#include "profile/Profile.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"

namespace rummage {

void CreateSavedFlagRow(Object& parent, const std::string& title, bool& field, bool isTop, bool isBottom)
{
    DebugToggleSwitchControl::Create(
        parent, title, [&field] { return field; },
        [&field](bool value) {
            field = value;
            Profile::Save();
        },
        isTop, isBottom);
}

void CreateFlagResetRow(
    Object& parent, const std::string& title, bool& field, std::function<void()> confirm, bool isTop, bool isBottom)
{
    DebugButtonControl::Create(
        parent, title,
        [&field, confirm = std::move(confirm)] {
            field = false;
            Profile::Save();
            if (confirm)
                confirm();
        },
        isTop, isBottom);
}

} // namespace rummage
