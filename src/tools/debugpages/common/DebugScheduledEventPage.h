// A page of a feature whose events follow a schedule: its "Reset" ends the running event and lets the feature start
// the one that the clock falls in, and its chooser moves the clock first. Both rebuild the page, as which rows exist
// may follow the event.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugpages/common/DebugEventChooser.h"

#include <memory>

namespace rummage {

class DebugScheduledEventPage : public DebugPopupBase {
protected:
    /// "Reset", which toasts `toast` first.
    template <class Manager>
    void CreateResetRow(Object& parent, Manager& manager, std::string toast, bool isTop, bool isBottom)
    {
        DebugButtonControl::Create(
            parent, "Reset",
            [this, &manager, toast = std::move(toast)] {
                ShowToast(toast);
                DebugEventChooser::Restart(manager);
                Reload();
            },
            isTop, isBottom);
    }

    /// The chooser over `records`; `selected` gives the key of the running event, or the empty key for none.
    template <class Manager>
    void CreateChooser(Object& parent, Manager& manager, std::vector<DebugEventChooser::Record> records,
        DebugTextChoice::GetValue selected, DebugEventChooser::Default whenNone, bool isTop = true,
        bool isBottom = true)
    {
        auto shared = std::make_shared<std::vector<DebugEventChooser::Record>>(std::move(records));
        DebugEventChooser::Create(
            parent, *shared, std::move(selected),
            [this, &manager, shared, whenNone](const std::string& key) {
                DebugEventChooser::Choose(manager, *shared, key, whenNone);
                Reload();
            },
            isTop, isBottom);
    }
};

} // namespace rummage
