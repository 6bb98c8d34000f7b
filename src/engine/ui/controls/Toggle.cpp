#include "engine/ui/controls/Toggle.h"

#include "engine/templates/Properties.h"

namespace rummage {

void Toggle::ReadProperties(Properties& properties)
{
    Button::ReadProperties(properties);
    properties.Read("on", m_isOn);
}

void Toggle::OnCreate()
{
    m_onLook = Find("On");
    m_offLook = Find("Off");
    Show();
}

void Toggle::OnClicked()
{
    setOn(!m_isOn || object().GetInParents<ToggleGroup>());
}

void Toggle::Set(bool isOn, bool notifies)
{
    if (std::exchange(m_isOn, isOn) == isOn)
        return;
    Show();
    if (const auto* group = isOn ? object().GetInParents<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->object().GetAllInChildren<Toggle>()) {
            if (other != this && other->object().GetInParents<ToggleGroup>() == group)
                other->Set(false, notifies);
        }
    }
    if (notifies)
        OnValueChanged.Raise(isOn);
}

void Toggle::Show()
{
    if (m_onLook)
        m_onLook->setActive(m_isOn);
    if (m_offLook)
        m_offLook->setActive(!m_isOn);
}

} // namespace rummage
