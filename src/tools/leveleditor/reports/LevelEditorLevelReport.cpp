/*
 * Turns the built-in levels into four tables of text and writes each to its own file. Reports a, b
 * and c take one row for each level and variant from ReportRows::ForEachLevel, while report d
 * walks the level numbers itself and puts both variants into one row. Reports b, c and d go
 * through a level's items with the same helper, so goals come before board items in their rows.
 */
#include "tools/leveleditor/reports/LevelEditorLevelReport.h"

#include "base/JSONUtils.h"
#include "level/data/LevelManager.h"
#include "level/items/ItemManager.h"
#include "tools/leveleditor/reports/ReportRows.h"

#include <fmt/core.h>

#include <numeric>
#include <set>

namespace rummage::LevelEditorLevelReport {
namespace {

// These counts size only the header line; a row gets as many cells as its items need.
constexpr int ITEM_COLUMNS = 32;
constexpr int NEW_ITEM_COLUMNS = 40;

// A template, because goals and board items are different types that both have a count.
template <class Items>
int SumOf(const Items& items)
{
    return std::accumulate(items.begin(), items.end(), 0, [](int sum, const auto& item) { return sum + item.count; });
}

template <class Items>
std::string IdsOf(const Items& items)
{
    std::string ids;
    for (const auto& item : items)
        ids += (ids.empty() ? "" : " ") + item.id;
    return ids;
}

// Repeats the cell pattern with the column's number in it: "Item {0},Item {0}#," over 2 columns
// adds "Item 1,Item 1#,Item 2,Item 2#,".
std::string Header(std::string_view start, std::string_view cell, int columns)
{
    std::string header(start);
    // The pattern is a parameter, so fmt has to be told to check it at run time.
    for (int i = 1; i <= columns; ++i)
        header += fmt::format(fmt::runtime(cell), i);
    return header + "\n";
}

/// Each goal and then each board item.
void ForEachItem(const LevelProperties& level, const std::function<void(const std::string&, int)>& cell)
{
    for (const GoalItemProperties& goal : level.goals.items)
        cell(goal.id, goal.count);
    for (const BoardItemProperties& item : level.board.items)
        cell(item.id, item.count);
}

} // namespace

int GetGoalItemCount(const GoalsProperties& goals)
{
    return SumOf(goals.items);
}

int GetBoardItemCount(const BoardProperties& board)
{
    return SumOf(board.items);
}

std::string GetGoalItems(const GoalsProperties& goals)
{
    return IdsOf(goals.items);
}

std::string GetBoardItems(const BoardProperties& board)
{
    return IdsOf(board.items);
}

std::string GetSpecial(const LevelProperties& level)
{
    // The set drops repeats and sorts: two board items in the same container name it once.
    std::set<std::string> special;
    for (const GoalItemProperties& goal : level.goals.items) {
        if (goal.container != ItemContainer::NONE)
            special.insert(JSONUtils::EnumToKey(goal.container));
    }
    // Goals add only their containers; modifiers and special items are taken from the board alone.
    for (const BoardItemProperties& item : level.board.items) {
        if (item.container != ItemContainer::NONE)
            special.insert(JSONUtils::EnumToKey(item.container));
        if (item.modifier != ItemModifier::NONE)
            special.insert(JSONUtils::EnumToKey(item.modifier));
        if (ItemManager::instance().IsSpecialItem(item.id))
            special.insert(item.id);
    }
    std::string text;
    for (const std::string& each : special)
        text += each + " ";
    return text;
}

std::string ReportA()
{
    std::string text = "Level,Difficulty,Duration,Badge,Assist,Ease,Shape,Total Goal Items,Total Board Items,Goal "
                       "Items,Board Items,Special\n";
    ReportRows::ForEachLevel([&text](int number, LevelDifficulty difficulty, const LevelProperties& level) {
        text += fmt::format("{},{},{},{},{},{},{},{},{},{},{},{}\n", number, ReportRows::NameOf(difficulty),
            level.duration, JSONUtils::EnumToKey(level.badge), level.assist, level.ease, level.shapeId(),
            GetGoalItemCount(level.goals), GetBoardItemCount(level.board), GetGoalItems(level.goals),
            GetBoardItems(level.board), GetSpecial(level));
    });
    return text;
}

std::string ReportB()
{
    // Two columns for each item, to match the id and count that each row writes.
    std::string text = Header("Level,Difficulty,", "Item {0},Item {0}#,", ITEM_COLUMNS);
    ReportRows::ForEachLevel([&text](int number, LevelDifficulty difficulty, const LevelProperties& level) {
        text += fmt::format("{},{},", number, ReportRows::NameOf(difficulty));
        ForEachItem(level, [&text](const std::string& id, int count) { text += fmt::format("{},{},", id, count); });
        text += "\n";
    });
    return text;
}

std::string ReportC()
{
    std::string text = Header("Level,Difficulty,", "Item {0},", ITEM_COLUMNS);
    ReportRows::ForEachLevel([&text](int number, LevelDifficulty difficulty, const LevelProperties& level) {
        text += fmt::format("{},{},", number, ReportRows::NameOf(difficulty));
        ForEachItem(level, [&text](const std::string& id, int) {
            // Looked up for a tag too, but the test below keeps a tag's id whatever the lookup
            // finds.
            const ItemProperties* item = ItemManager::instance().GetProperties(id);
            // Neither a tag nor an item of the catalogue, such as the random item: the id as it stands.
            text += (id.starts_with(PRE_TAG) || !item ? id : item->prefab) + ",";
        });
        text += "\n";
    });
    return text;
}

std::string ReportD()
{
    std::string text = Header("Level,", "Item {0},", NEW_ITEM_COLUMNS);
    const ItemManager& items = ItemManager::instance();
    // Kept across all levels, so an item is written only in the row of the first level that has
    // it. If level 1 has A and level 2 has A and B, the rows are "1,A," and "2,B,".
    std::set<std::string> written;
    const auto introduce = [&](const std::string& id) {
        if (written.insert(id).second)
            text += id + ",";
    };
    const LevelManager& levels = LevelManager::instance();
    // The number is written before the variants are read, so a level that brings in nothing, or
    // cannot be read, still has a row.
    for (int index = 0; index < levels.count(); ++index) {
        text += fmt::format("{},", index + 1);
        for (const LevelDifficulty difficulty : ReportRows::DIFFICULTIES) {
            const auto level = levels.GetProperties(index, difficulty, true);
            if (!level)
                continue;
            ForEachItem(*level, [&](const std::string& id, int) {
                if (!id.starts_with(PRE_TAG))
                    return introduce(id);
                // A tag brings in every item listed under it, each one subject to the same check
                // for repeats. A tag missing from the index adds nothing.
                const auto tagged = items.propertiesByTags().find(id.substr(1));
                if (tagged != items.propertiesByTags().end()) {
                    for (const ItemProperties* item : tagged->second)
                        introduce(item->id);
                }
            });
        }
        text += "\n";
    }
    return text;
}

bool Generate()
{
    const std::string set = LevelManager::instance().levelSet();
    bool written = ReportRows::Write(fmt::format("{}_{}.csv", set, ReportRows::Stamp()), ReportA());
    // Unlike &&, the &= still runs the write on its right after an earlier one has failed, so each
    // file is attempted and one failure makes the result false.
    written &= ReportRows::Write(fmt::format("{}_{}_b.csv", set, ReportRows::Stamp()), ReportB());
    written &= ReportRows::Write(fmt::format("{}_{}_c.csv", set, ReportRows::Stamp()), ReportC());
    written &= ReportRows::Write(fmt::format("{}_{}_d.csv", set, ReportRows::Stamp()), ReportD());
    return written;
}

} // namespace rummage::LevelEditorLevelReport
