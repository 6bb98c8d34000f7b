/*
 * Binds an on/off switch to a getter and a setter, with an optional predicate that decides whether
 * it can be used. Refresh takes the flag from the getter; Update polls only the predicate.
 */
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"

#include "app/widgets/ToggleSwitch.h"
#include "engine/graphics/Text.h"

namespace rummage {

DebugToggleSwitchControl& DebugToggleSwitchControl::Create(Object& parent, const std::string& title, GetValue getValue,
    SetValue setValue, IsEnabled isEnabled, bool isTop, bool isBottom)
{
    auto& row = Make<DebugToggleSwitchControl>(parent, "DebugToggleSwitchControl", title);
    row.m_getValue = std::move(getValue);
    row.m_setValue = std::move(setValue);
    row.m_isEnabled = std::move(isEnabled);
    row.Bind<Text>("Text")->setText(title);
    row.m_toggle = row.Bind<ToggleSwitch>("Toggle");
    row.m_toggle->OnValueChanged.Subscribe(&row, [&row](bool isOn) { row.m_setValue(isOn); });
    row.SetCorners(isTop, isBottom);
    row.Refresh();
    // Applies the predicate at once, so that a disabled row does not start out usable.
    row.Update();
    return row;
}

DebugToggleSwitchControl& DebugToggleSwitchControl::Create(
    Object& parent, const std::string& title, GetValue getValue, SetValue setValue, bool isTop, bool isBottom)
{
    // Seven arguments fit only the longer overload, so this does not call itself. The empty
    // predicate leaves the switch's interactable state alone.
    return Create(parent, title, std::move(getValue), std::move(setValue), {}, isTop, isBottom);
}

void DebugToggleSwitchControl::Refresh()
{
    m_toggle->Set(m_getValue());
}

void DebugToggleSwitchControl::Update()
{
    // An empty std::function would throw if called, so rows without a predicate skip this.
    if (m_isEnabled)
        m_toggle->setInteractable(m_isEnabled());
}

} // namespace rummage
