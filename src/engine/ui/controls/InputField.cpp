#include "engine/ui/controls/InputField.h"

#include "engine/core/PerRun.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/Input.h"

namespace rummage {
namespace {

PerRun<Ref<InputField>> s_focused;

bool ContinuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

void CutToCharacters(std::string& text, int limit)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (!ContinuesCharacter(text[i]) && --limit < 0)
            text.resize(i);
    }
}

} // namespace

void InputField::setText(std::string text)
{
    const std::string before = m_text;
    SetTextWithoutNotify(std::move(text));
    if (m_text != before)
        OnValueChanged.Raise(std::string(m_text));
}

void InputField::SetTextWithoutNotify(std::string text)
{
    m_text = std::move(text);
    if (m_characterLimit > 0)
        CutToCharacters(m_text, m_characterLimit);
    Show();
}

InputField* InputField::focused()
{
    return s_focused->get();
}

void InputField::Focus()
{
    if (isFocused() || !isLive())
        return;
    if (InputField* other = focused())
        other->Blur();
    *s_focused = this;
    Show();
}

void InputField::Blur()
{
    if (!isFocused())
        return;
    *s_focused = nullptr;
    Show();
    OnEndEdit.Raise(std::string(m_text));
}

void InputField::BlurUnlessAt(Vec2 point)
{
    if (InputField* field = focused(); field && Input::ControlAt(point) != &field->object())
        field->Blur();
}

void InputField::Append(std::string_view typed)
{
    std::string text = m_text;
    for (const char next : typed) {
        if (Accepts(text, next))
            text += next;
    }
    setText(std::move(text));
}

void InputField::EraseLast()
{
    size_t length = m_text.size();
    while (length > 0 && ContinuesCharacter(m_text[--length])) { }
    setText(m_text.substr(0, length));
}

void InputField::Submit()
{
    Blur();
    OnSubmit.Raise(std::string(m_text));
}

void InputField::ReadProperties(Properties& properties)
{
    PointerHandler::ReadProperties(properties);
    properties.Read("characterLimit", m_characterLimit);
    properties.ReadChoice("content", m_content, {"text", "integer", "decimal"});
}

void InputField::OnCreate()
{
    m_label = Bind<TextGraphic>("Text");
    m_placeholder = Find("Placeholder");
    m_label->setRichText(false);
    Show();
}

bool InputField::Accepts(const std::string& text, char next) const
{
    if (m_content == Content::TEXT)
        return static_cast<unsigned char>(next) >= ' ';
    return (next >= '0' && next <= '9') || (next == '-' && text.empty())
        || (next == '.' && m_content == Content::DECIMAL && text.find('.') == text.npos);
}

void InputField::Show()
{
    m_label->setText(isFocused() ? m_text + "|" : m_text);
    if (m_placeholder)
        m_placeholder->setActive(m_text.empty() && !isFocused());
}

} // namespace rummage
