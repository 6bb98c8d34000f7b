/*
 * Copies the season details out of a JSON document into plain members, so that later reads need no
 * parsing. Only the skin names are looked up by key.
 */
#include "features/passes/season/SeasonPassProperties.h"

#include "base/JSONUtils.h"
#include "engine/values/Json.h"

namespace rummage {

SeasonPassProperties::SeasonPassProperties(const Json& details)
{
    // The order in the file is kept, as a cost's position is its tier index.
    for (const Json& cost : details["tierTokens"].items())
        m_tierTokens.push_back(cost.asInt());
    for (const Json& season : details["eventsTime"].items()) {
        m_schedule.push_back({.startTime = JSONUtils::DecodeDate(season["startTime"], DateTime::MIN),
            .endTime = JSONUtils::DecodeDate(season["endTime"], DateTime::MIN),
            .visualEventId = season["eventId"].asInt()});
    }
    m_productId = details["productId"].asString();
    m_levelCompletionTokens = details["levelCompletionTokens"].asInt();
    m_secretBonusTokens = details["secretBonus"]["tokens"].asInt();
    // If a key came twice, emplace would keep the first value.
    for (const auto& [key, value] : details["skinAssets"].members())
        m_skinAssets.emplace(key, value.asString());
}

std::string SeasonPassProperties::GetSkinAsset(std::string_view key) const
{
    // Using find rather than operator[] leaves the map unchanged for an unknown key.
    const auto found = m_skinAssets.find(key);
    return found == m_skinAssets.end() ? std::string() : found->second;
}

} // namespace rummage
