/*
 * Turns square brackets into colour tags whenever the label's text changes. The subscription lasts
 * only while the component is enabled, and Apply writes the result back to the same label.
 */
#include "app/strings/TextHighlight.h"

#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
#include "engine/values/Strings.h"

#include <fmt/core.h>

namespace rummage {

std::string TextHighlight::GetString(std::string_view text, Color color)
{
    // The clamp keeps each channel within two hex digits: 0.2 becomes 51, written 33, and 1.5
    // becomes ff.
    const glm::ivec3 bytes = glm::round(glm::clamp(Vec3(color), 0.f, 1.f) * 255.f);
    const std::string opening = fmt::format("<color=#{:02x}{:02x}{:02x}>", bytes.r, bytes.g, bytes.b);
    return Replace(Replace(text, "[", opening), "]", "</color>");
}

void TextHighlight::Apply()
{
    // The rewrite comes back here through the label's event, and finds no bracket left.
    if (m_text && m_text->text().find_first_of("[]") != std::string::npos)
        m_text->setText(GetString(m_text->text(), m_highlightColor));
}

void TextHighlight::ReadProperties(Properties& properties)
{
    properties.Read("highlightColor", m_highlightColor);
}

void TextHighlight::OnCreate()
{
    m_text = object().Get<Text>();
    m_text->setRichText(true);
}

void TextHighlight::OnEnable()
{
    m_text->OnTextChanged.Subscribe(this, &TextHighlight::Apply);
    // Catches up with a text that was set while this was disabled.
    Apply();
}

void TextHighlight::OnDisable()
{
    if (m_text)
        m_text->OnTextChanged.Unsubscribe(this);
}

} // namespace rummage
