/*
 * Turns level documents into records and back, and compares them. Reading goes from
 * LevelProperties down through the goals and the board to single items, and Serialize takes the
 * same way back, leaving out several fields that hold their neutral value. Goal items pass through
 * the code for board items, so the format of an item is defined in one place. A document of the
 * wrong kind or a missing file ends in a JsonError, which the caller has to catch.
 */
#include "level/data/LevelProperties.h"

#include "base/JSONUtils.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {

namespace {

template <class Record>
std::vector<Record> ReadList(const Json& json)
{
    std::vector<Record> records;
    for (const Json& element : json.items())
        records.push_back(Record::FromJson(element));
    return records;
}

template <class Record>
std::vector<Record> SortedById(std::vector<Record> records)
{
    // The list is taken by value, so the caller's order is untouched. The sort is stable, so
    // records with the same id stay in the order they had.
    std::ranges::stable_sort(records, {}, &Record::id);
    return records;
}

template <class Record>
Json WriteList(const std::vector<Record>& records)
{
    return Json::ArrayOf(records, [](const Record& record) { return record.Serialize(); });
}

} // namespace

LevelShapeProperties LevelShapeProperties::FromJson(const Json& json)
{
    return {json["id"].asString()};
}

Json LevelShapeProperties::Serialize() const
{
    return Json::Object({{"id", id}});
}

GoalItemProperties GoalItemProperties::FromJson(const Json& json)
{
    const auto item = BoardItemProperties::FromJson(json);
    // A modifier in the document is read and then dropped, as goals have none.
    return {item.id, item.count, item.container, item.shape};
}

Json GoalItemProperties::Serialize() const
{
    // NONE makes the board item's writer leave the modifier out.
    return BoardItemProperties{id, count, container, ItemModifier::NONE, shape}.Serialize();
}

BoardItemProperties BoardItemProperties::FromJson(const Json& json)
{
    return {
        .id = json["id"].asString(),
        .count = json.Has("count") ? json["count"].asInt() : DEFAULT_COUNT,
        .container = JSONUtils::DecodeEnum<ItemContainer>(json["container"]),
        .modifier = JSONUtils::DecodeEnum<ItemModifier>(json["modifier"]),
        .shape = json["shape"].asInt(),
    };
}

Json BoardItemProperties::Serialize() const
{
    // The count is written even when it equals DEFAULT_COUNT, so a saved level keeps its numbers
    // if that default changes.
    Json json = Json::Object({{"id", id}, {"count", count}});
    if (container != ItemContainer::NONE)
        json.Set("container", JSONUtils::EncodeEnum(container));
    if (modifier != ItemModifier::NONE)
        json.Set("modifier", JSONUtils::EncodeEnum(modifier));
    if (shape != 0)
        json.Set("shape", shape);
    return json;
}

GoalsProperties GoalsProperties::FromJson(const Json& json)
{
    return {ReadList<GoalItemProperties>(json)};
}

Json GoalsProperties::Serialize() const
{
    return WriteList(items);
}

bool GoalsProperties::operator==(const GoalsProperties& other) const
{
    // The order of goals with different ids does not matter, but goals that share an id are
    // compared in the order they stand: counts 1 and 2 of one id differ from 2 and 1.
    return SortedById(items) == SortedById(other.items);
}

BoardProperties BoardProperties::FromJson(const Json& json)
{
    return {ReadList<BoardItemProperties>(json)};
}

Json BoardProperties::Serialize() const
{
    return WriteList(items);
}

bool BoardProperties::SameIDs(const BoardProperties& a, const BoardProperties& b)
{
    constexpr auto ID = &BoardItemProperties::id;
    // Counts, containers, modifiers and shapes are ignored, but repeats are not: two records of
    // one id do not match a single record of it.
    return std::ranges::equal(SortedById(a.items), SortedById(b.items), {}, ID, ID);
}

LevelProperties LevelProperties::FromJson(const Json& json)
{
    if (!json.isObject())
        throw JsonError("a level must be a JSON object");

    LevelProperties level;
    level.duration = json["duration"].asFloat();
    level.badge = JSONUtils::DecodeEnum<LevelBadge>(json["badge"]);
    level.assist = json["assist"].asFloat();
    // Passing the member's own value as the fallback keeps the default from the struct when the
    // key is missing.
    level.ease = json["ease"].asInt(level.ease);
    level.superEase = json["superEase"].asInt(level.superEase);
    level.complexity = json["complexity"].asInt();
    // Without the key the shape stays unset, which differs from a shape with an empty id when the
    // level is written again.
    if (json.Has("shape"))
        level.shape = LevelShapeProperties::FromJson(json["shape"]);
    level.segmentationOverrides = SegmentationOverridesProperties::FromJson(json["segmentationOverrides"]);
    level.goals = GoalsProperties::FromJson(json["goals"]);
    level.board = BoardProperties::FromJson(json["board"]);
    return level;
}

LevelProperties LevelProperties::FromResource(std::string_view path)
{
    const Json json = JSONUtils::LoadResource(path);
    // A missing file loads as null. Turning that into a JsonError with the path lets
    // LevelManager::GetProperties log it and answer with no level.
    if (json.isNull())
        throw JsonError(fmt::format("there is no file {}", path));
    return FromJson(json);
}

Json LevelProperties::Serialize() const
{
    Json json = Json::Object({
        {"duration", duration},
        {"badge", JSONUtils::EncodeEnum(badge)},
        {"assist", assist},
        {"ease", ease},
        {"superEase", superEase},
        {"complexity", complexity},
    });
    if (hasShape())
        json.Set("shape", shape->Serialize());
    // Default overrides are left out, so a level without any does not gain the key by being read
    // and saved.
    if (!segmentationOverrides.isDefault())
        json.Set("segmentationOverrides", segmentationOverrides.Serialize());
    json.Set("goals", goals.Serialize());
    json.Set("board", board.Serialize());
    return json;
}

bool LevelProperties::operator==(const LevelProperties& other) const
{
    // Durations and assist are compared exactly, without a tolerance, so the smallest difference
    // makes two levels unequal.
    return duration == other.duration && badge == other.badge && assist == other.assist && ease == other.ease
        && superEase == other.superEase && complexity == other.complexity && shapeId() == other.shapeId()
        && segmentationOverrides == other.segmentationOverrides && goals == other.goals && board == other.board;
}

} // namespace rummage
