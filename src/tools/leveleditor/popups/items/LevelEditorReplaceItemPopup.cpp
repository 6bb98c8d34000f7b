/*
 * Replaces one item id by another, either by handing the choice back or by rewriting level files.
 * With an "item" parameter a single pick closes the popup with the new id and no file is touched.
 * Without it, OnShow lists the ids used in the levels of LevelIndices, the first pick fills m_from
 * and brings up the catalogue, and the second runs Replace. The subclass overrides LevelIndices
 * alone to widen the reach of the same flow.
 */
#include "tools/leveleditor/popups/items/LevelEditorReplaceItemPopup.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"
#include "level/data/LevelManager.h"
#include "level/items/ItemManager.h"
#include "profile/Profile.h"
#include "tools/leveleditor/model/LevelEditorFolder.h"
#include "tools/leveleditor/popups/items/LevelEditorSelectItemElement.h"

#include <fmt/core.h>

#include <set>

namespace rummage {
namespace {

// Serves goals and board items alike, since it needs only an `id` in each. The result lets Replace
// leave files without a match unwritten.
template <class Items>
bool ReplaceIn(Items& items, const std::string& from, const std::string& to)
{
    bool changed = false;
    for (auto& item : items) {
        if (item.id == from) {
            item.id = to;
            changed = true;
        }
    }
    return changed;
}

std::vector<std::string> CatalogueIds()
{
    std::vector<std::string> ids;
    for (const ItemProperties* item : ItemManager::instance().properties()) {
        if (item->type != ItemType::RESERVED)
            ids.push_back(item->id);
    }
    return ids;
}

} // namespace

int LevelEditorReplaceItemPopup::Replace(
    const std::vector<int>& indices, const std::string& from, const std::string& to)
{
    int written = 0;
    const LevelManager& levels = LevelManager::instance();
    for (const int index : indices) {
        for (const LevelDifficulty difficulty : {LevelDifficulty::NORMAL, LevelDifficulty::EASY}) {
            auto level = levels.GetProperties(index, difficulty, true);
            if (!level)
                continue;
            // Both results are stored before they are tested, because joining the two calls with
            // || would skip the board whenever a goal had changed.
            const bool inGoals = ReplaceIn(level->goals.items, from, to);
            const bool onBoard = ReplaceIn(level->board.items, from, to);
            // A failed write is left out of the count, and the loop goes on with the next file.
            if ((inGoals || onBoard)
                && LevelEditorFolder::Write(LevelManager::GetPath(index, difficulty), level->Serialize().Dump()))
                ++written;
        }
    }
    LevelManager::instance().ResetMetaProperties();
    return written;
}

std::vector<int> LevelEditorReplaceItemPopup::LevelIndices() const
{
    return {Profile::instance().progress().savedLevel};
}

std::vector<int> LevelEditorReplaceAllItemsPopup::LevelIndices() const
{
    // The parentheses make a vector of that many elements, where braces would make one element
    // holding the count. With 3 levels it becomes 0, 1, 2.
    std::vector<int> all(LevelManager::instance().count());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

void LevelEditorReplaceItemPopup::OnBind()
{
    m_list = Bind<ScrollView>("ItemList")->content().object();
    m_heading = Bind<TextGraphic>("Heading");
}

void LevelEditorReplaceItemPopup::OnShow(const Params& params)
{
    m_fromRow = params.Has("item");
    // Set anew on each show, because a finished replacement leaves m_from filled and OnPicked
    // takes an empty m_from to mean the first pick.
    m_from = params.Get<std::string>("item");
    if (m_fromRow)
        return ShowChoices(CatalogueIds(), fmt::format("Replace {} by", m_from));
    // The set lists an id once though many levels use it, and puts the ids in order.
    std::set<std::string> used;
    for (const int index : LevelIndices()) {
        for (const LevelDifficulty difficulty : {LevelDifficulty::NORMAL, LevelDifficulty::EASY}) {
            const auto level = LevelManager::instance().GetProperties(index, difficulty, true);
            // The conditional yields a vector of its own that lives as long as the loop, and an
            // empty one for a variant that is absent.
            for (const auto& goal : level ? level->goals.items : std::vector<GoalItemProperties>())
                used.insert(goal.id);
            for (const auto& item : level ? level->board.items : std::vector<BoardItemProperties>())
                used.insert(item.id);
        }
    }
    ShowChoices({used.begin(), used.end()}, "Which item?");
}

void LevelEditorReplaceItemPopup::ShowChoices(const std::vector<std::string>& ids, const std::string& heading)
{
    m_heading->setText(heading);
    m_list->DestroyChildren();
    for (const std::string& id : ids)
        LevelEditorSelectItemElement::Create(*m_list, id, {this, &LevelEditorReplaceItemPopup::OnPicked});
}

void LevelEditorReplaceItemPopup::OnPicked(const std::string& id)
{
    if (m_fromRow)
        return Close(false, {{"item", id}});
    if (m_from.empty()) {
        m_from = id;
        return ShowChoices(CatalogueIds(), fmt::format("Replace {} by", id));
    }
    // The files are written before the popup closes, so that a reload on closing reads the new
    // ids.
    Replace(LevelIndices(), m_from, id);
    Close(false);
}

} // namespace rummage
