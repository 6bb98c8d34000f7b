/*
 * Builds one row of the tag manager's item list and turns its two buttons into calls back to the
 * popup that made it. The row changes its own picture and id on a replacement, but leaves the
 * catalogue records to the callbacks.
 */
#include "tools/leveleditor/popups/items/LevelEditorTagManagerItemElement.h"

#include "app/windows/PopupManager.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "level/items/ItemManager.h"
#include "tools/leveleditor/popups/LevelEditorElement.h"

namespace rummage {

Ref<LevelEditorTagManagerItemElement> LevelEditorTagManagerItemElement::Create(Object& parent, const std::string& id,
    Callback<const std::string&, const std::string&> changed, Callback<const std::string&> removed)
{
    auto* made = MakeElement<LevelEditorTagManagerItemElement>(parent, id);
    if (!made)
        return nullptr;
    auto& element = *made;
    element.m_valueChangeCallback = std::move(changed);
    element.m_removeCallback = std::move(removed);
    element.setId(id);
    // The lambdas capture the component behind the reference, not a local of this method, so they
    // still hold after Create returns.
    element.Bind<Button>("ItemButton")->OnClick.Subscribe(&element, [&element] {
        PopupManager::instance().Show("levelEditorSelectItem",
            {&element,
                [&element](bool canceled, const Params& result) {
                    if (!canceled)
                        element.Replace(result.Get<std::string>("item"));
                }},
            {{"tags", false}});
    });
    element.Bind<Button>("RemoveButton")->OnClick.Subscribe(&element, [&element] {
        element.m_removeCallback(element.m_id);
    });
    return element;
}

void LevelEditorTagManagerItemElement::setId(const std::string& id)
{
    m_id = id;
    const ItemProperties* item = ItemManager::instance().GetProperties(id);
    // An id that the catalogue doesn't know clears the picture and still shows its text.
    Bind<Image>("ItemImage")->setPicture(item ? item->portrait : "");
    Bind<TextGraphic>("ItemIDText")->setText(id);
}

void LevelEditorTagManagerItemElement::Replace(const std::string& id)
{
    if (id.empty() || id == RANDOM_ID || id.front() == PRE_TAG)
        return;
    // Copied first, because setId overwrites m_id and the callback needs both ids.
    const std::string previous = m_id;
    setId(id);
    m_valueChangeCallback(previous, id);
}

} // namespace rummage
