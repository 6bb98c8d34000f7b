/*
 * Builds the rows of the board section and picks a new row's starting count.
 */
#include "tools/leveleditor/sections/BoardEditor.h"

#include "engine/templates/Templates.h"
#include "level/items/ItemManager.h"

namespace rummage {

void BoardEditor::Add(const std::string& id)
{
    // Items matched in threes start with a full set of 3, others with 1.
    const bool isTriple = GetMatch(ItemManager::instance().GetItemType(id)) == ItemMatch::TRIPLE;
    AppendRow({.id = id, .count = isTriple ? 3 : 1});
}

Ref<ItemRowEditor> BoardEditor::CreateRow(Object& container) const
{
    const Ref<Object> row = Templates::Instantiate(BoardItemEditor::PREFAB_PATH, container);
    return row ? &row->Add<BoardItemEditor>() : nullptr;
}

} // namespace rummage
