/*
 * Holds one row's id and count and mirrors them into the widgets, while the container, modifier
 * and area stay in their own selectors until Save reads them. Buttons, typing and item picks
 * change that state first and then pass through OnChanged to the owner's callback, so a save made
 * there sees the new values. Init has to run before the other calls, since it binds the widgets
 * and stores the callbacks that they use.
 */
#include "tools/leveleditor/sections/ItemRowEditor.h"

#include "app/widgets/gestures/RepeatingButton.h"
#include "app/windows/PopupManager.h"
#include "base/Utils.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/InputField.h"
#include "level/items/ItemManager.h"
#include "tools/leveleditor/sections/ContainerEditor.h"
#include "tools/leveleditor/sections/ItemPack.h"
#include "tools/leveleditor/sections/ModifierEditor.h"
#include "tools/leveleditor/sections/ShapeAreaEditor.h"

#include <charconv>

namespace rummage {
namespace {

// False for the random item and for tag items, which have no portrait or badge of their own.
bool IsCatalogueId(std::string_view id)
{
    return !id.empty() && id != RANDOM_ID && id.front() != PRE_TAG;
}

} // namespace

void ItemRowEditor::Init(
    const BoardItemProperties& item, RowCallback changed, RowCallback removed, GetShape getShape, int snap)
{
    m_id = item.id;
    // A loaded count is only clamped, not rounded to the snap, so 4 stays 4 until somebody edits
    // it. Zero is allowed here, though edits go no lower than the snap.
    m_count = std::clamp(item.count, 0, maximum());
    m_changed = std::move(changed);
    m_removed = std::move(removed);
    m_getShape = std::move(getShape);

    m_image = Bind<Image>("ItemImage");
    m_label = Bind<TextGraphic>("ItemIDText");
    m_packText = Bind<TextGraphic>("PackText");
    m_packBackground = Bind<Graphic>("PackBackground");
    m_counter = Bind<InputField>("CounterInputField");
    m_plus = Bind<RepeatingButton>("PlusButton");
    m_minus = Bind<RepeatingButton>("MinusButton");
    m_container = Bind<ContainerEditor>("ContainerEditor");
    m_area = Bind<ShapeAreaEditor>("ShapeEditor");
    m_selectors = Bind("Selectors");
    // Stays null in a row without modifiers, which is why later uses test m_modifier first.
    if (hasModifier())
        m_modifier = Bind<ModifierEditor>("ModifierEditor");

    m_counter->OnEndEdit.Subscribe(this, &ItemRowEditor::TypeCount);
    m_container->Init({this, &ItemRowEditor::OnChanged}, m_id, static_cast<int>(item.container));
    if (m_modifier)
        m_modifier->Init({this, &ItemRowEditor::OnChanged}, m_id, static_cast<int>(item.modifier));
    m_area->Init({this, &ItemRowEditor::OnChanged}, m_id, item.shape, m_getShape);

    Bind<Button>("ItemButton")->OnClick.Subscribe(this, [this] {
        OpenItemPicker("levelEditorSelectItem", ItemPickerParams());
    });
    Bind<Button>("ReplaceButton")->OnClick.Subscribe(this, [this] {
        OpenItemPicker("levelEditorReplaceItem", {{"item", m_id}});
    });
    // The section answers this callback by destroying the row, so nothing may follow the call that
    // touches a member.
    Bind<Button>("RemoveButton")->OnClick.Subscribe(this, [this] { m_removed(*this); });
    m_plus->OnRepeated.Subscribe(this, &ItemRowEditor::Plus);
    m_minus->OnRepeated.Subscribe(this, &ItemRowEditor::Minus);
    // Needs both step buttons bound, as it writes their steps.
    setSnap(snap);

    // Read before Refresh, which may put the item's portrait in its place.
    m_defaultPicture = m_image->picture();
    Refresh();
    // The row keeps the container and modifier that it was loaded with, but they are not edited here.
    m_container->setActive(false);
    if (m_modifier)
        m_modifier->setActive(false);
    ShowAreaSelector();
}

// Neither limits nor reports the count: callers bring it into range and call OnChanged themselves.
void ItemRowEditor::setCount(int count)
{
    m_count = count;
    m_counter->SetTextWithoutNotify(std::to_string(count));
}

void ItemRowEditor::setSnap(int snap)
{
    m_snap = snap;
    m_plus->step = snap;
    m_minus->step = snap;
}

BoardItemProperties ItemRowEditor::Save() const
{
    return {m_id, m_count, m_container->container(), m_modifier ? m_modifier->modifier() : ItemModifier::NONE,
        m_area->area()};
}

void ItemRowEditor::Plus(int amount)
{
    // With a snap of 3, a count of 4 plus 3 gives 7, which rounds to 6. The cap comes after
    // rounding, so it holds even where the maximum is no multiple of the snap.
    setCount(std::min(Utils::RoundToNearest(m_count + amount, m_snap), maximum()));
    OnChanged();
}

void ItemRowEditor::Minus(int amount)
{
    // The floor is one snap, not zero: 4 minus 3 gives 1, which rounds to 0 and is raised to 3. A
    // row goes away only through its remove button.
    setCount(std::max(Utils::RoundToNearest(m_count - amount, m_snap), m_snap));
    OnChanged();
}

void ItemRowEditor::TypeCount(const std::string& text)
{
    int typed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // from_chars stops at the first character that does not fit, so the end check is what rejects
    // "12a". An empty or overflowing text comes back as an error, and m_count stays as it was.
    if (error != std::errc() || end != text.data() + text.size())
        return;
    // A typed 0 or negative number becomes one snap. std::clamp requires that the snap is not
    // above maximum().
    setCount(std::clamp(Utils::RoundToNearest(typed, m_snap), m_snap, maximum()));
    OnChanged();
}

void ItemRowEditor::ChooseItem(const std::string& id)
{
    m_id = id;
    // What held the old item may not suit the new one; a reload keeps what the file says.
    if (hasModifier() && IsCatalogueId(id)) {
        // Done before OnChanged so that the owner saves the reset values. Goal rows and picks of a
        // random or tag item skip this and keep their container.
        m_container->setContainer(ItemContainer::NONE);
        m_modifier->setModifier(ItemModifier::NONE);
    }
    Refresh();
    OnChanged();
}

void ItemRowEditor::Refresh()
{
    m_counter->SetTextWithoutNotify(std::to_string(m_count));
    m_label->setText(ItemPack::LabelOf(m_id));
    const ItemProperties* item = ItemManager::instance().GetProperties(m_id);
    // Ids outside the catalogue, and those without properties, show the picture that the row had
    // before its first Refresh.
    m_image->setPicture(item && IsCatalogueId(m_id) ? item->portrait : m_defaultPicture);
    if (IsCatalogueId(m_id))
        ItemPack::ShowBadge(m_id, *m_packText, *m_packBackground);
}

void ItemRowEditor::Update()
{
    // The shape is asked for again on every update, because the row gets no notice when it
    // changes.
    ShowAreaSelector();
}

void ItemRowEditor::ShowAreaSelector()
{
    // The area selector is the only one that the row shows, so its line closes up without a shape.
    const bool shown = !m_getShape().empty();
    m_area->setActive(shown);
    m_selectors->setActive(shown);
}

void ItemRowEditor::OnChanged()
{
    m_changed(*this);
}

void ItemRowEditor::OpenItemPicker(std::string_view popup, const Params& params)
{
    PopupManager::instance().Show(popup, {this, &ItemRowEditor::OnItemPicked}, params);
}

void ItemRowEditor::OnItemPicked(bool canceled, const Params& result)
{
    // Serves both the select and the replace popup. A result without an item is treated like a
    // cancel.
    if (!canceled && result.Has("item"))
        ChooseItem(result.Get<std::string>("item"));
}

} // namespace rummage
