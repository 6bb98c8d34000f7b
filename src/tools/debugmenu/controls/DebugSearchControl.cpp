/*
 * Passes the field's text, trimmed, to one callback on each change and to another on submit. The
 * reset button is shown only while the field holds text.
 */
#include "tools/debugmenu/controls/DebugSearchControl.h"

#include "engine/ui/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/values/Strings.h"

namespace rummage {

DebugSearchControl& DebugSearchControl::Create(Object& parent, OnChanged onChanged, OnChanged onSubmitted)
{
    auto& row = Make<DebugSearchControl>(parent, "DebugSearchControl");
    row.m_onChanged = std::move(onChanged);
    row.m_onSubmitted = std::move(onSubmitted);
    row.m_field = row.Bind<InputField>("SearchInputField");
    row.m_resetButton = row.Bind("SearchResetButton");
    row.m_field->OnValueChanged.Subscribe(&row, &DebugSearchControl::OnTextChanged);
    row.m_field->OnSubmit.Subscribe(&row, [&row](const std::string& text) {
        // The submit callback is optional, and calling an empty std::function throws. The change
        // callback is called unchecked, so it must be given.
        if (row.m_onSubmitted)
            row.m_onSubmitted(std::string(Trim(text)));
    });
    row.m_resetButton->Get<Button>()->OnClick.Subscribe(&row, [&row] { row.m_field->setText({}); });
    row.m_resetButton->setActive(false);
    return row;
}

void DebugSearchControl::OnTextChanged(const std::string& text)
{
    // Goes by the untrimmed text: blanks alone show the button, though the callback gets an empty
    // string.
    m_resetButton->setActive(!text.empty());
    m_onChanged(std::string(Trim(text)));
}

} // namespace rummage
