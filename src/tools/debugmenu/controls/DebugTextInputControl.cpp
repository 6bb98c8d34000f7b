/*
 * Shows a text value and passes it to the setter on submit. Update polls the enabled state and,
 * while the field is not focused, reloads the text from the getter.
 */
#include "tools/debugmenu/controls/DebugTextInputControl.h"

#include "engine/graphics/Text.h"
#include "engine/ui/controls/InputField.h"

namespace rummage {

DebugTextInputControl& DebugTextInputControl::Create(
    Object& parent, const std::string& title, SetValue setValue, Options options)
{
    // A row without a title is named after its initial text instead.
    auto& row = Make<DebugTextInputControl>(parent, "DebugTextInputControl", title.empty() ? options.text : title);
    row.m_getValue = std::move(options.getValue);
    row.m_setValue = std::move(setValue);
    row.m_isEnabled = std::move(options.isEnabled);
    row.Bind<Text>("Title")->setText(title);
    row.m_field = row.Bind<InputField>("InputField");
    row.Bind<Text>("InputField/Placeholder")->setText(options.placeholder);
    // A getter wins over options.text, which serves only rows without one.
    row.m_field->SetTextWithoutNotify(row.m_getValue ? row.m_getValue() : options.text);
    row.m_field->OnSubmit.Subscribe(&row, [&row](const std::string& text) { row.m_setValue(text); });
    row.SetCorners(options.isTop, options.isBottom);
    // Run once here so that the enabled state is right from the start.
    row.Update();
    return row;
}

void DebugTextInputControl::Refresh()
{
    // Without a getter there is nothing to fall back to, so the field keeps what was typed.
    if (m_getValue)
        m_field->SetTextWithoutNotify(m_getValue());
}

void DebugTextInputControl::Update()
{
    if (m_isEnabled)
        m_field->setInteractable(m_isEnabled());
    if (!m_field->isFocused())
        Refresh();
}

} // namespace rummage
