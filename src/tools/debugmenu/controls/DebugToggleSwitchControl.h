// A title and an on/off switch bound to a flag.
#pragma once

#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class ToggleSwitch;

class DebugToggleSwitchControl : public DebugControl {
public:
    using GetValue = std::function<bool()>;
    using SetValue = std::function<void(bool)>;
    using IsEnabled = std::function<bool()>;

    // The getter and the setter must be callable, as they are called unchecked; isEnabled may be
    // empty.
    static DebugToggleSwitchControl& Create(Object& parent, const std::string& title, GetValue getValue,
        SetValue setValue, IsEnabled isEnabled, bool isTop = false, bool isBottom = false);
    static DebugToggleSwitchControl& Create(Object& parent, const std::string& title, GetValue getValue,
        SetValue setValue, bool isTop = false, bool isBottom = false);

    // Sets the switch from the getter. Update does not do this, so it does not pick up a flag
    // changed elsewhere.
    void Refresh() override;

private:
    // Asks isEnabled again, so the switch follows a condition that changes while the row is shown.
    void Update() override;

    GetValue m_getValue;
    SetValue m_setValue;
    IsEnabled m_isEnabled;
    Ref<ToggleSwitch> m_toggle;
};

} // namespace rummage
