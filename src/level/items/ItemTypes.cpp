/*
 * Converts the generation record of an item from and to JSON, writing the modifier just when it is
 * set, so plain records stay short.
 */
#include "level/items/ItemTypes.h"

#include "base/JSONUtils.h"

namespace rummage {

ItemGenerationParams ItemGenerationParams::FromJson(const Json& json)
{
    return {json["id"].asString(), JSONUtils::DecodeEnum(json["modifier"], ItemModifier::NONE)};
}

Json ItemGenerationParams::Serialize() const
{
    Json json = Json::Object({{"id", id}});
    if (modifier != ItemModifier::NONE)
        json.Set("modifier", JSONUtils::EncodeEnum(modifier));
    return json;
}

} // namespace rummage
