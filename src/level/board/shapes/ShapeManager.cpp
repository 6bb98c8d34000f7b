/*
 * Reads the catalogue into a map by id, and reads a shape's outlines from its own file only when
 * they are asked for. JSON errors are caught and logged here, so callers meet an empty list, a
 * null pointer or a count of 0 and no exception.
 */
#include "level/board/shapes/ShapeManager.h"

#include "base/JSONUtils.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"

namespace rummage {

ShapeProperties ShapeProperties::FromJson(const Json& json)
{
    // The values fill the struct by position, so their order must match that of its fields.
    return {json["id"].asString(), JSONUtils::DecodeEnum<ShapeType>(json["type"]), json["prefab"].asString(),
        json["portrait"].asString(), json["preserveAspect"].asBool()};
}

Json ShapeProperties::Serialize() const
{
    return Json::Object({{"id", id}, {"type", JSONUtils::EncodeEnum(type)}, {"prefab", prefab}, {"portrait", portrait},
        {"preserveAspect", preserveAspect}});
}

std::vector<Polygon> ShapeProperties::LoadAreas() const
{
    try {
        const Json file = JSONUtils::LoadResource(prefab);
        std::vector<Polygon> areas;
        for (const Json& numbers : file["areas"].items()) {
            Polygon& outline = areas.emplace_back();
            // Numbers are taken in pairs and an odd one at the end is ignored: 0, 0, 4, 0, 4, 3, 9
            // gives three points.
            for (size_t i = 0; i + 1 < numbers.size(); i += 2)
                outline.emplace_back(numbers[i].asFloat(), numbers[i + 1].asFloat());
            // The triangles are not kept; this only tests the outline. One bad outline discards
            // the whole shape.
            if (Triangulate(outline).empty())
                throw JsonError("an outline encloses nothing");
        }
        if (areas.empty())
            throw JsonError("it has no areas");
        return areas;
    } catch (const JsonError& failure) {
        Log::Error("[ShapeManager] Cannot use {} for the shape \"{}\": {}", prefab, id, failure.what());
        return {};
    }
}

void ShapeManager::Init()
{
    try {
        const Json file = JSONUtils::LoadResource(PATH);
        if (!file["shapes"].isArray())
            throw JsonError("it has no list of shapes");
        for (const Json& json : file["shapes"].items()) {
            const ShapeProperties shape = ShapeProperties::FromJson(json);
            // emplace keeps an existing entry and reports false, which is how a repeated id is
            // noticed.
            if (!m_propertiesById.emplace(shape.id, shape).second)
                throw JsonError(fmt::format("the id \"{}\" is repeated", shape.id));
        }
        m_initialized = true;
    } catch (const JsonError& failure) {
        Log::Error("[ShapeManager] Cannot read {}: {}", PATH, failure.what());
    }
}

const ShapeProperties* ShapeManager::GetProperties(std::string_view id) const
{
    const auto found = m_propertiesById.find(id);
    // An empty id gives null even if the catalogue has an entry under it.
    return id.empty() || found == m_propertiesById.end() ? nullptr : &found->second;
}

int ShapeManager::GetAreaCount(const std::string& id)
{
    const ShapeProperties* shape = GetProperties(id);
    if (!shape)
        return 0;
    // Counts are cached, including the 0 of a file that failed, so each file is read here once at
    // most.
    if (!m_areasPerShape.contains(id))
        m_areasPerShape[id] = Count(shape->LoadAreas());
    return m_areasPerShape[id];
}

} // namespace rummage
