/*
 * Shows one integer as a coloured button and lets a picker popup replace it. Init binds the child
 * widgets before drawing the first value, a click opens the picker on the current value, and the
 * close handler redraws first and notifies second, so the callback already sees the new value.
 */
#include "tools/leveleditor/sections/SelectorButton.h"

#include "app/windows/PopupManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace rummage {

void SelectorButton::Init(ChangedCallback changed, std::string item, int value)
{
    m_changed = std::move(changed);
    m_item = std::move(item);
    Button* button = object().GetInChildren<Button>();
    m_background = button->object().Get<Graphic>();
    m_icon = Bind<Graphic>("Icon");
    m_text = Bind<TextGraphic>("Text");
    button->OnClick.Subscribe(this, &SelectorButton::OnClicked);
    setValue(value);
}

void SelectorButton::setValue(int value)
{
    m_value = value;
    const Look look = LookOf(value);
    if (m_background)
        m_background->setColor(look.background);
    m_icon->setColor(look.icon);
    m_icon->setActive(value == 0);
    m_text->setColor(look.text);
    m_text->setText(look.label);
}

void SelectorButton::OnClicked()
{
    auto params = PickerParams();
    if (!params)
        return;
    params->Set(std::string(key()), m_value);
    PopupManager::instance().Show(popupID(), {this, &SelectorButton::OnPickerClosed}, *params);
}

void SelectorButton::OnPickerClosed(bool canceled, const Params& result)
{
    // A result that lacks the key falls back to the current value, so it counts as no change.
    const int chosen = result.Get<int>(key(), m_value);
    if (canceled || chosen == m_value)
        return;
    setValue(chosen);
    m_changed();
}

} // namespace rummage
