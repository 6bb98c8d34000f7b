/*
 * Builds one toggle for each option and keeps their ticks in step with the value. A toggle changed
 * by the user goes through OnToggled to Choose, while Select sets the ticks without notifying, so
 * it does not come back as user input.
 */
#include "tools/debugmenu/controls/DebugToggleGroupControl.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"

namespace rummage {

DebugToggleGroupControl& DebugToggleGroupControl::Create(
    Object& parent, Choices choices, GetValue getValue, SetValue setValue, bool isTop, bool isBottom)
{
    auto& row = Make<DebugToggleGroupControl>(parent, "DebugToggleGroupControl");
    row.Init(std::move(getValue), std::move(setValue));
    // Kept in the row because SetContent needs them again whenever the options are replaced.
    row.m_isTop = isTop;
    row.m_isBottom = isBottom;
    row.SetContent(std::move(choices));
    return row;
}

void DebugToggleGroupControl::SetContent(Choices choices)
{
    Build(object(), std::move(choices));
    for (size_t i = 0; i < m_options.size(); ++i) {
        // A lone option is both first and last, so it can get both roundings.
        ShowCorners(*m_options[i], m_isTop && i == 0, m_isBottom && i + 1 == m_options.size());
        m_options[i]->Get<Toggle>()->OnValueChanged.Subscribe(this, [this, i](bool isOn) { OnToggled(i, isOn); });
    }
    // Every option is taken to be as high as the first child: three of height 80 make the row 240
    // high. There must be at least one child, as front() on an empty list is undefined.
    const float optionHeight = object().children().front()->Get<RectTransform>()->size().y;
    object().Get<RectTransform>()->setHeight(optionHeight * static_cast<float>(m_options.size()));
    Refresh();
}

void DebugToggleGroupControl::Select(int value)
{
    for (size_t i = 0; i < m_options.size(); ++i)
        m_options[i]->Get<Toggle>()->SetWithoutNotify(m_data[i] == value);
}

void DebugToggleGroupControl::OnToggled(size_t index, bool isOn)
{
    Choose(isOn ? m_data[index] : value());
}

} // namespace rummage
