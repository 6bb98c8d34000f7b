/*
 * Shows one tag as a button that reports its tag when tapped. The row doesn't select itself: the
 * popup's SelectTag answers the click by calling setSelected on the rows, which keeps one of them
 * marked.
 */
#include "tools/leveleditor/popups/items/LevelEditorTagManagerTagElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "tools/leveleditor/popups/LevelEditorElement.h"

namespace rummage {

Ref<LevelEditorTagManagerTagElement> LevelEditorTagManagerTagElement::Create(
    Object& parent, const std::string& tag, Callback<const std::string&> clickCallback)
{
    auto* made = MakeElement<LevelEditorTagManagerTagElement>(parent, tag);
    if (!made)
        return nullptr;
    auto& element = *made;
    element.m_tagID = tag;
    element.m_clickCallback = std::move(clickCallback);
    element.Bind<TextGraphic>("Text")->setText(tag);
    // The button sits on the row's own object, and setSelected needs it from here on.
    element.m_button = element.object().Get<Button>();
    element.m_button->OnClick.Subscribe(&element, [&element] { element.m_clickCallback(element.m_tagID); });
    return element;
}

void LevelEditorTagManagerTagElement::setSelected(bool selected)
{
    m_selected = selected;
    m_button->setInteractable(!selected);
}

} // namespace rummage
