/*
 * Builds a table with one row for each reported item, joining two sources: the built-in levels,
 * which tell where the item is used, and its model's colliders, which give its volume and
 * proportions. Report enters the items and indexes them by tag, then walks the levels, and writes
 * the rows last. That order matters, because a level's use is counted only for an item already
 * entered.
 */
#include "tools/leveleditor/reports/LevelEditorItemReport.h"

#include "base/JSONUtils.h"
#include "engine/core/Log.h"
#include "engine/models/Model.h"
#include "level/items/ItemManager.h"
#include "tools/leveleditor/reports/ReportRows.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <stdexcept>

namespace rummage::LevelEditorItemReport {
namespace {

/// Where a kind of item is used.
struct Uses {
    // Level numbers, not uses: an item that appears several times in a level, or in both of its
    // variants, counts once.
    std::set<int> direct;
    std::set<int> tagged;
};

bool IsReported(const ItemProperties& item)
{
    return item.type != ItemType::COIN && item.type != ItemType::WEEKLY && item.type != ItemType::RESERVED;
}

/// The box round every collider of the item's model.
std::pair<Vec3, Vec3> ColliderBox(std::string_view id)
{
    const ItemProperties* item = ItemManager::instance().GetProperties(id);
    const Model* model = item ? Models::Find(item->prefab) : nullptr;
    if (!model || model->colliders.empty())
        throw std::runtime_error("it has no model with a collider");
    // The box starts inside out, so the first collider sets both corners.
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const ModelCollider& collider : model->colliders) {
        const glm::mat3 turn = glm::mat3_cast(collider.rotation);
        // Half the size of the upright box round a turned one. Half extents (1, 2, 3) turned 90
        // degrees about z give a reach of (2, 1, 3).
        const Vec3 reach = glm::abs(turn[0]) * collider.halfExtents.x + glm::abs(turn[1]) * collider.halfExtents.y
            + glm::abs(turn[2]) * collider.halfExtents.z;
        low = glm::min(low, collider.center - reach);
        high = glm::max(high, collider.center + reach);
    }
    return {low, high};
}

template <class Measure>
float Measured(std::string_view id, std::string_view what, Measure measure)
{
    // An id outside the catalogue gives 0 without a warning; only a failure further on is logged.
    if (!ItemManager::instance().GetProperties(id))
        return 0;
    try {
        const auto [low, high] = ColliderBox(id);
        return measure(high - low);
    } catch (const std::exception& error) {
        Log::Warning("Failed get {} for '{}' ({})", what, id, error.what());
        return 0;
    }
}

std::string Numbers(const std::set<int>& levels)
{
    std::string text;
    for (const int level : levels)
        text += fmt::format("{} ", level);
    return text;
}

} // namespace

float GetBoundingVolume(std::string_view id)
{
    return Measured(id, "bounding volume", [](Vec3 size) { return size.x * size.y * size.z; });
}

float GetAspectRatio(std::string_view id)
{
    return Measured(id, "aspect ratio", [](Vec3 size) {
        const float shortest = std::min({size.x, size.y, size.z});
        // A flat box has no finite ratio and gives 0. A box of 1 by 2 by 4 gives 4.
        return shortest > 0 ? std::max({size.x, size.y, size.z}) / shortest : 0;
    });
}

std::string Report()
{
    const ItemManager& items = ItemManager::instance();
    std::map<std::string, Uses> uses;
    std::map<std::string, std::vector<std::string>> itemsOfTag;
    for (const ItemProperties* item : items.properties()) {
        if (!IsReported(*item))
            continue;
        // Creates an empty entry, so that an item no level uses still gets its row.
        uses[item->id];
        for (const std::string& tag : item->tags)
            itemsOfTag[tag].push_back(item->id);
    }
    const auto use = [&](int number, const std::string& id) {
        if (const auto found = uses.find(id); found != uses.end())
            return void(found->second.direct.insert(number));
        if (!id.starts_with(PRE_TAG))
            return;
        // The id without its first character is the tag. A tag that no reported item carries finds
        // an empty list and adds nothing.
        for (const std::string& tagged : itemsOfTag[id.substr(1)])
            uses[tagged].tagged.insert(number);
    };
    ReportRows::ForEachLevel([&use](int number, LevelDifficulty, const LevelProperties& level) {
        for (const GoalItemProperties& goal : level.goals.items)
            use(number, goal.id);
        for (const BoardItemProperties& item : level.board.items)
            use(number, item.id);
    });

    std::string text = "Item,Type,Level Count,First Level,Levels,Tag Level Count,Tag Levels,Total Count,Bounding "
                       "Volume,Aspect Ratio\n";
    for (const auto& [id, use] : uses) {
        const std::string type = JSONUtils::EnumToKey(items.GetItemType(id));
        // The set is sorted, so its first number is the lowest level.
        const std::string first = use.direct.empty() ? "" : std::to_string(*use.direct.begin());
        // The total adds the sizes of both sets: direct levels 3 and 7 with tag levels 7 and 9
        // make 4, level 7 counting in each.
        text += fmt::format("{},{},{},{},{},{},{},{},{:.3f},{:.3f}\n", id, type, use.direct.size(), first,
            Numbers(use.direct), use.tagged.size(), Numbers(use.tagged), use.direct.size() + use.tagged.size(),
            GetBoundingVolume(id), GetAspectRatio(id));
    }
    return text;
}

bool Generate()
{
    return ReportRows::Write(fmt::format("Items_{}.csv", ReportRows::Stamp()), Report());
}

} // namespace rummage::LevelEditorItemReport
