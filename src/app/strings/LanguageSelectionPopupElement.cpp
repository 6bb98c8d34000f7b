/*
 * Builds one row of the language popup from its prefab. Create adds the component and runs Init
 * before handing the row back, so the caller gets it labelled, clickable and unselected.
 * Afterwards setSelected swaps between two containers, of which one is active at a time.
 */
#include "app/strings/LanguageSelectionPopupElement.h"

#include "app/strings/StringManager.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"

namespace rummage {

Ref<LanguageSelectionPopupElement> LanguageSelectionPopupElement::Create(
    Object& parent, const std::string& id, const ClickCallback& clickCallback)
{
    auto& row = Templates::Instantiate(PREFAB_PATH, parent)->Add<LanguageSelectionPopupElement>();
    row.Init(id, clickCallback);
    return row;
}

void LanguageSelectionPopupElement::setSelected(bool selected)
{
    m_selectedContainer->setActive(selected);
    m_unselectedContainer->setActive(!selected);
}

void LanguageSelectionPopupElement::Init(const std::string& id, const ClickCallback& clickCallback)
{
    object().setName(id);
    m_selectedContainer = Bind("SelectedButton");
    m_unselectedContainer = Bind("UnselectedButton");
    // at() throws for an id that the index does not list.
    for (Text* label : object().GetAllInChildren<Text>())
        label->setText(StringManager::instance().languages().at(id).nativeName);
    // The id is captured by value, because the click comes after this call has ended.
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, [id, clickCallback] { clickCallback(id); });
    setSelected(false);
}

} // namespace rummage
