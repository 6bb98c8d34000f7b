/*
 * Measures the label after its text or its limit changes and replaces a text that is too wide with
 * a shortened one. The full text is not kept, so a larger limit later does not bring it back.
 */
#include "app/strings/TextWidthLimit.h"

#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
#include "engine/values/Strings.h"

namespace rummage {
namespace {

constexpr const char* ELLIPSIS = "…";

} // namespace

void TextWidthLimit::setMaxWidth(float width)
{
    m_maxWidth = width;
    Refresh();
}

void TextWidthLimit::Refresh()
{
    if (!m_text)
        return;
    if (m_text->preferredWidth() > m_maxWidth)
        m_text->setText(Cut(m_text->text()));
    // Read after the cut, or LateUpdate would take the shortened text for a new one.
    m_cachedString = m_text->text();
}

void TextWidthLimit::ReadProperties(Properties& properties)
{
    properties.Read("maxTextWidth", m_maxWidth);
}

void TextWidthLimit::OnCreate()
{
    m_text = object().Get<Text>();
}

void TextWidthLimit::LateUpdate()
{
    if (m_text && m_text->text() != m_cachedString)
        Refresh();
}

std::string TextWidthLimit::Cut(std::string_view text) const
{
    const float room = m_maxWidth - m_text->WidthOf(ELLIPSIS);
    // Drops whole characters from the end: five characters are tried as 4, 3, 2, 1 and 0. At 0 the
    // ellipsis stands alone; if even that has no room, the result is empty.
    for (size_t length = Utf8::Length(text); length-- > 0;) {
        const std::string_view start = Utf8::Left(text, length);
        if (m_text->WidthOf(start) < room)
            return std::string(start) + ELLIPSIS;
    }
    return {};
}

} // namespace rummage
