/*
 * Converts a catalogue record from JSON to an ItemProperties and back, under the same keys in both
 * directions.
 */
#include "level/items/ItemProperties.h"

#include "base/JSONUtils.h"

namespace rummage {

ItemProperties ItemProperties::FromJson(const Json& json)
{
    // The fallbacks agree with the struct's defaults: NORMAL, MEDIUM and a factor of 1, which
    // leaves a scale as it is.
    ItemProperties properties{
        .id = json["id"].asString(),
        .type = JSONUtils::DecodeEnum(json["type"], ItemType::NORMAL),
        .size = JSONUtils::DecodeEnum(json["size"], ItemSize::MEDIUM),
        .prefab = json["prefab"].asString(),
        .portrait = json["portrait"].asString(),
        .minimumLevel = json["minimumLevel"].asInt(),
        .collectorScale = json["collectorScale"].asFloat(1),
        .overlayScale = json["overlayScale"].asFloat(1),
    };
    for (const Json& tag : json["tags"].items())
        properties.tags.push_back(tag.asString());
    return properties;
}

Json ItemProperties::Serialize() const
{
    // A field added here needs its line in FromJson too, or it is lost when the record is read
    // back.
    return Json::Object({
        {"id", id},
        {"type", JSONUtils::EncodeEnum(type)},
        {"size", JSONUtils::EncodeEnum(size)},
        {"prefab", prefab},
        {"portrait", portrait},
        {"minimumLevel", minimumLevel},
        {"collectorScale", collectorScale},
        {"overlayScale", overlayScale},
        {"tags", Json::ArrayOf(tags)},
    });
}

} // namespace rummage
