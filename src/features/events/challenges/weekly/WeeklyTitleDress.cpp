/*
 * Swaps a popup's title for an occasion's template and back again. Apply compares the wanted
 * template with the one in use, so repeated calls rewrite the text and build a new dress only when
 * the name changes. A name without an existing template counts as no dress.
 */
#include "features/events/challenges/weekly/WeeklyTitleDress.h"

#include "engine/core/Log.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"

namespace rummage {
namespace {

/// Lays `dress` where `title` lies, in its place among its siblings.
void PutInPlaceOf(Object& dress, Object& title)
{
    // Taking the title's sibling index keeps the dress at the same place in the drawing order.
    dress.setSiblingIndex(title.siblingIndex());
    const RectTransform* from = title.Get<RectTransform>();
    RectTransform* to = dress.Get<RectTransform>();
    if (!from || !to)
        return;
    to->setAnchors(from->anchorMin(), from->anchorMax());
    to->setPivot(from->pivot());
    to->setSizeDelta(from->sizeDelta());
    to->setAnchoredPosition(from->anchoredPosition());
}

} // namespace

void WeeklyTitleDress::Apply(Text& title, const std::string& text, bool mayDress)
{
    const std::optional<std::string> wanted = mayDress ? titles.First() : std::nullopt;
    const std::string name = wanted && Templates::Exists(*wanted) ? *wanted : "";
    if (name != m_template) {
        if (m_dress)
            m_dress->Destroy();
        m_template = name;
        m_dress = name.empty() ? Ref<Object>() : Templates::Instantiate(name, *title.object().parent());
        if (m_dress)
            PutInPlaceOf(*m_dress, title.object());
    }
    title.setText(text);
    // One of the two shows: a dress hides the plain title, which still receives the text and
    // returns once the dress is gone.
    title.object().setActive(!m_dress);
    if (!m_dress)
        return;
    if (Text* label = m_dress->Find("TitleText") ? m_dress->Find("TitleText")->Get<Text>() : nullptr)
        label->setText(text);
    else
        Log::Error("[WeeklyTitleDress] The title \"{}\" has no text \"TitleText\"", m_template);
}

} // namespace rummage
