// A level's document, as built-in files, bundles and remote configuration hold it. These are plain values: copying
// one copies all of it. Reading gives defaults for what is missing and clamps nothing; LevelValidator judges it.
#pragma once

#include "level/data/LevelTypes.h"
#include "level/data/SegmentationOverrides.h"
#include "level/items/ItemTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

struct LevelShapeProperties {
    /// Of the shape catalogue; empty for none.
    std::string id;

    static LevelShapeProperties FromJson(const Json& json);
    Json Serialize() const;
    bool operator==(const LevelShapeProperties&) const = default;
};

struct GoalItemProperties {
    static constexpr int DEFAULT_COUNT = 3;

    /// A catalogue id or a placeholder (see ItemManager::ResolveID).
    std::string id;
    int count = DEFAULT_COUNT;
    ItemContainer container = ItemContainer::NONE;
    /// The area of the level's shape that receives the items, counted from 1; 0 for any.
    int shape = 0;

    static GoalItemProperties FromJson(const Json& json);
    Json Serialize() const;
    bool operator==(const GoalItemProperties&) const = default;
};

struct BoardItemProperties {
    static constexpr int DEFAULT_COUNT = 3;

    std::string id;
    int count = DEFAULT_COUNT;
    ItemContainer container = ItemContainer::NONE;
    ItemModifier modifier = ItemModifier::NONE;
    int shape = 0;

    static BoardItemProperties FromJson(const Json& json);
    Json Serialize() const;
    bool operator==(const BoardItemProperties&) const = default;
};

/// What the player must collect.
struct GoalsProperties {
    static constexpr int MAX_SIZE = 6;

    std::vector<GoalItemProperties> items;

    static GoalsProperties FromJson(const Json& json);
    Json Serialize() const;
    /// In any order.
    bool operator==(const GoalsProperties& other) const;
};

/// What lies on the board besides the goals.
struct BoardProperties {
    /// The most items that goals and board may hold together.
    static constexpr int MAX_ITEMS = 306;

    std::vector<BoardItemProperties> items;

    static BoardProperties FromJson(const Json& json);
    Json Serialize() const;
    /// In the same order.
    bool operator==(const BoardProperties&) const = default;
    /// In any order and any amounts.
    static bool SameIDs(const BoardProperties& a, const BoardProperties& b);
};

struct LevelProperties {
    /// Seconds, before any multiplier.
    float duration = 0;
    LevelBadge badge = LevelBadge::NONE;
    /// Percent.
    float assist = 0;
    /// The attempt from which the level's easy file is played.
    int ease = 10;
    /// The attempt after which the board shrinks.
    int superEase = 20;
    /// 0 to 9.
    int complexity = 0;
    std::optional<LevelShapeProperties> shape;
    SegmentationOverridesProperties segmentationOverrides;
    GoalsProperties goals;
    BoardProperties board;

    /// Throws a JsonError unless it is an object.
    static LevelProperties FromJson(const Json& json);
    /// Reads a built-in file. Throws a JsonError when it is missing or no level.
    static LevelProperties FromResource(std::string_view path);
    Json Serialize() const;
    bool operator==(const LevelProperties& other) const;

    /// Empty for a level without a shape.
    std::string shapeId() const { return shape ? shape->id : std::string(); }
    bool hasShape() const { return shape && !shape->id.empty(); }
};

} // namespace rummage
