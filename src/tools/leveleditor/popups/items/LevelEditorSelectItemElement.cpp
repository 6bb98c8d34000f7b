/*
 * Fills one list entry from an item id and hands that id to a callback when a button in it is
 * tapped. Create makes the entry from its template and runs Init on it once. An id that the
 * catalogue does not hold still gets its label, but no badge.
 */
#include "tools/leveleditor/popups/items/LevelEditorSelectItemElement.h"

#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "level/items/ItemManager.h"
#include "tools/leveleditor/popups/LevelEditorElement.h"
#include "tools/leveleditor/sections/ItemPack.h"

namespace rummage {
namespace {

/// What the random item of a tag shows; the random item of any kind keeps the template's picture.
constexpr const char* TAG_PICTURE = "emoji:🏷️";

} // namespace

Ref<LevelEditorSelectItemElement> LevelEditorSelectItemElement::Create(
    Object& parent, const std::string& id, ClickCallback clickCallback, std::vector<std::string> tags)
{
    auto* element = MakeElement<LevelEditorSelectItemElement>(parent, id);
    // Without the template there is no element, and the caller gets null.
    if (element)
        element->Init(id, std::move(clickCallback), std::move(tags));
    return element;
}

void LevelEditorSelectItemElement::Init(
    const std::string& id, ClickCallback clickCallback, std::vector<std::string> tags)
{
    m_itemID = id;
    m_clickCallback = std::move(clickCallback);
    m_tags = std::move(tags);
    Bind<TextGraphic>("Text")->setText(ItemPack::LabelOf(id));
    const ItemProperties* item = ItemManager::instance().GetProperties(id);
    // The badge is switched off as well as on here, since ids outside the catalogue have no pack
    // to show.
    Bind("PackBackground")->setActive(item != nullptr);
    if (id.starts_with(PRE_TAG))
        Bind<Image>("Image")->setPicture(TAG_PICTURE);
    if (item) {
        Bind<Image>("Image")->setPicture(item->portrait);
        m_pack = ItemPack::GetPack(id);
        ItemPack::ShowBadge(id, *Bind<TextGraphic>("PackText"), *Bind<Graphic>("PackBackground"));
    }
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, [this] { m_clickCallback(m_itemID); });
}

} // namespace rummage
