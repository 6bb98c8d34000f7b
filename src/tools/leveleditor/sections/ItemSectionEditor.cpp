/*
 * Manages an ordered list of item rows and keeps m_rows in step with the row objects in the scene.
 * Row callbacks and the picker's result bring edits in, and each ends in m_changed, whereas
 * loading stays silent. Init has to come first, because it binds the container and the add button
 * that the other steps use. A derived section supplies the kind of row through CreateRow.
 */
#include "tools/leveleditor/sections/ItemSectionEditor.h"

#include "app/windows/PopupManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

#include <numeric>

namespace rummage {

void ItemSectionEditor::Init(ChangedCallback changed, ItemRowEditor::GetShape getShape)
{
    m_changed = std::move(changed);
    m_getShape = std::move(getShape);
    m_snap = 3;
    m_container = Bind(containerName());
    m_addItemButton = Bind<Button>("AddItemButton");
    m_addItemButton->OnClick.Subscribe(this, &ItemSectionEditor::AddItem);
    Refresh();
}

int ItemSectionEditor::count() const
{
    return std::accumulate(
        m_rows.begin(), m_rows.end(), 0, [](int sum, const auto& row) { return sum + row->count(); });
}

void ItemSectionEditor::setSnap(int snap)
{
    // Stored as well as passed on, because AppendRow hands it to rows made later.
    m_snap = snap;
    for (const auto& row : m_rows)
        row->setSnap(snap);
}

void ItemSectionEditor::LoadItems(const std::vector<BoardItemProperties>& items)
{
    // The objects are reached through m_rows, so they are destroyed before the list is cleared.
    for (const auto& row : m_rows)
        row->object().Destroy();
    m_rows.clear();
    for (const BoardItemProperties& item : items) {
        // An item whose row cannot be made is logged and skipped, so the rest still load. It is
        // then absent from SaveItems too.
        try {
            AppendRow(item);
        } catch (const std::exception& error) {
            Log::Warning("Failed to create {} item '{}': {}", kind(), item.id, error.what());
        }
    }
    Refresh();
}

std::vector<BoardItemProperties> ItemSectionEditor::SaveItems() const
{
    std::vector<BoardItemProperties> items;
    for (const auto& row : m_rows)
        items.push_back(row->Save());
    return items;
}

void ItemSectionEditor::AppendRow(const BoardItemProperties& item)
{
    const Ref<ItemRowEditor> row = CreateRow(*m_container);
    if (!row)
        throw std::runtime_error("its row has no template");
    row->object().setName(item.id);
    row->object().setLocalScale(ItemRowEditor::SCALE);
    row->Init(
        item, {this, &ItemSectionEditor::OnRowChanged}, {this, &ItemSectionEditor::OnRowRemoved}, m_getShape, m_snap);
    // Listed only once Init has returned, so a row whose Init throws does not enter m_rows.
    m_rows.push_back(row);
    m_addItemButton->object().SetAsLastSibling();
}

void ItemSectionEditor::Refresh()
{
    // AppendRow does not check the limit, so a longer document still loads in full. With a limit
    // of 6 and 7 rows loaded, the button returns once 5 are left.
    m_addItemButton->setActive(static_cast<int>(m_rows.size()) < maximumRows());
}

void ItemSectionEditor::AddItem()
{
    PopupManager::instance().Show(
        "levelEditorSelectItem", {this, &ItemSectionEditor::OnItemPicked}, ItemPickerParams());
}

void ItemSectionEditor::OnItemPicked(bool canceled, const Params& result)
{
    if (canceled || !result.Has("item"))
        return;
    // A row added here starts at three, whatever the item's match.
    AppendRow({.id = result.Get<std::string>("item"), .count = 3});
    Refresh();
    m_changed();
}

void ItemSectionEditor::OnRowChanged(ItemRowEditor&)
{
    m_changed();
}

void ItemSectionEditor::OnRowRemoved(ItemRowEditor& row)
{
    // Taken out of the list before it is destroyed, so that neither Refresh nor a save made from
    // m_changed meets the dead row.
    std::erase_if(m_rows, [&row](const auto& each) { return each.get() == &row; });
    row.object().Destroy();
    Refresh();
    m_changed();
}

} // namespace rummage
