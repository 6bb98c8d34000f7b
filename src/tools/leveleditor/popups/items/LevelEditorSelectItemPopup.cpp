/*
 * Offers the random item, the tags and the unreserved catalogue items, narrowed by kind and by
 * search text. OnBind builds the entries once, and from then on ApplyFilter only shows or hides
 * them. OnShow must set the two kind flags before it calls ApplyFilter, which reads them.
 */
#include "tools/leveleditor/popups/items/LevelEditorSelectItemPopup.h"

#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/values/Strings.h"
#include "level/items/ItemManager.h"
#include "tools/leveleditor/popups/items/LevelEditorSelectItemElement.h"
#include "tools/leveleditor/sections/ItemPack.h"

namespace rummage {
namespace {

bool IsRandomForm(std::string_view id)
{
    return id == RANDOM_ID || id.starts_with(PRE_TAG);
}

} // namespace

void LevelEditorSelectItemPopup::OnBind()
{
    m_search = Bind<InputField>("SearchInputField");
    m_search->OnValueChanged.Subscribe(this, &LevelEditorSelectItemPopup::ApplyFilter);
    Object& list = Bind<ScrollView>("ItemList")->content().object();
    const Callback<const std::string&> picked{this, &LevelEditorSelectItemPopup::OnPicked};
    const ItemManager& items = ItemManager::instance();
    m_elements.push_back(LevelEditorSelectItemElement::Create(list, std::string(RANDOM_ID), picked));
    for (const std::string& tag : items.GetTagsKeys())
        m_elements.push_back(LevelEditorSelectItemElement::Create(list, PRE_TAG + tag, picked, {tag}));
    for (const ItemProperties* item : items.properties()) {
        if (item->type != ItemType::RESERVED)
            m_elements.push_back(LevelEditorSelectItemElement::Create(list, item->id, picked, item->tags));
    }
    // Create gives null when the template is missing. Dropping those entries here lets ApplyFilter
    // use the rest without a check.
    std::erase(m_elements, nullptr);
}

void LevelEditorSelectItemPopup::OnShow(const Params& params)
{
    m_showsSpecial = params.Get<bool>("special", true);
    m_showsTags = params.Get<bool>("tags", true);
    m_search->SetTextWithoutNotify("");
    ApplyFilter("");
}

void LevelEditorSelectItemPopup::ApplyFilter(const std::string& search)
{
    const std::string wanted = ToLower(Trim(search));
    const ItemManager& items = ItemManager::instance();
    for (const auto& element : m_elements) {
        const std::string& id = element->id();
        // The tags flag governs the random item of any kind too, not just the tags.
        const bool isKind = (m_showsTags || !IsRandomForm(id)) && (m_showsSpecial || !items.IsSpecialItem(id));
        // Both sides are in lower case, so case does not matter. A blank search is found at
        // position 0 of any id and so hides nothing.
        const bool matches = ToLower(id).find(wanted) != std::string::npos
            || ToLower(ItemPack::LabelOf(id)).find(wanted) != std::string::npos;
        element->setActive(isKind && matches);
    }
}

void LevelEditorSelectItemPopup::OnPicked(const std::string& id)
{
    Close(false, {{"item", id}});
}

} // namespace rummage
