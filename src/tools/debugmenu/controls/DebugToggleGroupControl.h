// A list of options with a tick on the chosen one, each option a row of its own card. Each change by the user hands the
// setter one value: the option turned on, or, when the user turns the chosen one off, the stored value again.
#pragma once

#include "tools/debugmenu/controls/DebugChoiceControl.h"

namespace rummage {

class DebugToggleGroupControl : public DebugChoiceControl {
public:
    static DebugToggleGroupControl& Create(Object& parent, Choices choices, GetValue getValue, SetValue setValue,
        bool isTop = false, bool isBottom = false);

    /// Replaces the options; the first takes the row's rounded top and the last its rounded bottom.
    void SetContent(Choices choices);

private:
    void Select(int value) override;
    void OnToggled(size_t index, bool isOn);
};

} // namespace rummage
