/*
 * Shows the readings of the online clock and lets the tester shift it; labels and offset row all
 * go through the one `OnlineTimeManager`.
 */
#include "tools/debugmenu/pages/DebugTimePopup.h"

#include "backend/OnlineTimeManager.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugTimeSpanControl.h"

namespace rummage {
namespace {

// `MM` is the month and `mm` the minutes; `HH` runs to 23, so 2 pm shows as 14.
constexpr const char* FORMAT = "yyyy-MM-dd, HH:mm:ss";

OnlineTimeManager& Clock()
{
    return OnlineTimeManager::instance();
}

} // namespace

void DebugTimePopup::CreateControls(Object& parent)
{
    DebugLabelControl::Create(
        parent, "Time Source", [] { return Clock().ready() ? "Server" : "Device"; }, true);
    DebugLabelControl::Create(parent, "UTC", [] { return Clock().utcNow().ToString(FORMAT); });
    DebugLabelControl::Create(
        parent, "Local", [] { return Clock().now().ToString(FORMAT); }, false, true);
    DebugSpacerControl::Create(parent);
    // Reset sets a zero offset, which takes the tester's shift away.
    DebugTimeSpanControl::Create(
        parent, "Offset", [] { return Clock().offset(); }, [](TimeSpan offset) { Clock().setOffset(offset); },
        {.resetValue = [] { Clock().setOffset(TimeSpan::ZERO); }, .isTop = true, .isBottom = true});
}

} // namespace rummage
