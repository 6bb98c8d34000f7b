/*
 * Translates between goal records and the board records that the shared section code works on, so
 * row handling itself stays in ItemSectionEditor.
 */
#include "tools/leveleditor/sections/GoalsEditor.h"

#include "engine/templates/Templates.h"

namespace rummage {

void GoalsEditor::Load(const GoalsProperties& goals)
{
    std::vector<BoardItemProperties> items;
    // A goal has no modifier, so NONE fills that field here and Save leaves it out again.
    for (const GoalItemProperties& goal : goals.items)
        items.push_back({goal.id, goal.count, goal.container, ItemModifier::NONE, goal.shape});
    LoadItems(items);
}

GoalsProperties GoalsEditor::Save() const
{
    GoalsProperties goals;
    for (const BoardItemProperties& item : SaveItems())
        goals.items.push_back({item.id, item.count, item.container, item.shape});
    return goals;
}

Ref<ItemRowEditor> GoalsEditor::CreateRow(Object& container) const
{
    const Ref<Object> row = Templates::Instantiate(GoalItemEditor::PREFAB_PATH, container);
    return row ? &row->Add<GoalItemEditor>() : nullptr;
}

} // namespace rummage
