/*
 * Ties a slider and a field to one value that the derived row owns. Input from either goes to the
 * row's OnSlid or OnTyped, then Show rewrites both from text() and position(), so they agree even
 * when the row adjusted or refused the input.
 */
#include "tools/debugmenu/controls/DebugSliderControl.h"

#include "engine/graphics/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"

namespace rummage {

void DebugSliderControl::Init(const std::string& title, bool isTop, bool isBottom)
{
    Bind<Text>("Title")->setText(title);
    m_slider = Bind<Slider>("Slider");
    m_field = Bind<InputField>("InputField");
    m_slider->OnValueChanged.Subscribe(this, [this](float position) {
        OnSlid(position);
        Show();
    });
    m_field->OnEndEdit.Subscribe(this, [this](const std::string& typed) {
        OnTyped(typed);
        Show();
    });
    SetCorners(isTop, isBottom);
    // Calls the derived row's text() and position(), so whatever they read must be set before
    // Init.
    Show();
}

void DebugSliderControl::Refresh()
{
    if (!m_field->isFocused())
        Show();
}

void DebugSliderControl::Show()
{
    m_field->SetTextWithoutNotify(text());
    m_slider->SetValueWithoutNotify(position());
}

} // namespace rummage
