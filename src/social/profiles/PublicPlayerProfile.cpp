/*
 * Turns the data of a server reply into a PublicPlayerProfile, bringing counts into range so that
 * the popup can print them as they are. The badges go through ReadBadges, which accepts them as
 * text or as an object.
 */
#include "social/profiles/PublicPlayerProfile.h"

#include "engine/values/Json.h"

#include <algorithm>

namespace rummage {
namespace {

/// The server keeps the badges as the text of an object; anything else there holds none.
std::vector<std::pair<std::string, int>> ReadBadges(const Json& field)
{
    std::vector<std::pair<std::string, int>> badges;
    // Text is parsed first, while any other value is taken as it stands and must then pass the
    // object check below.
    const std::optional<Json> parsed = field.isString() ? Json::TryParse(field.asString()) : std::optional(field);
    if (!parsed || !parsed->isObject())
        return badges;
    for (const auto& [key, tiers] : parsed->members()) {
        // Badges without a completed tier are left out: {"a": 2, "b": 0} gives only "a" with 2.
        if (tiers.isNumber() && tiers.asInt() > 0)
            badges.emplace_back(key, tiers.asInt());
    }
    return badges;
}

} // namespace

// Only data that is no object gives none. The level is clamped before 1 is added, so that the sum
// cannot overflow: 41 won gives 42, -5 gives 1, and INT32_MAX stays INT32_MAX.
std::optional<PublicPlayerProfile> PublicPlayerProfile::FromReply(int userLightId, const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    PublicPlayerProfile profile;
    profile.userLightId = userLightId;
    profile.nickname = data["nickname"].asString();
    // A negative count is shown as 0, here and for the help and first-time wins below.
    profile.trophies = std::max(0, data["trophies"].asInt());
    // The server counts the levels won, as the save does.
    profile.level = std::clamp(data["level"].asInt(), 0, INT32_MAX - 1) + 1;
    profile.avatarId = data["avatar_id"].asInt();
    profile.frameId = data["frame"].asInt();
    profile.avatarUrl = data["avatar_url"].asString();
    profile.hasPremiumPass = data["season_pass"].asBool();
    profile.teamName = data["team_name"].asString();
    profile.teamBadge = data["team_badge"].asInt();
    profile.memberSince = DateTime::Parse(data["user_created"].asString());
    profile.helpSent = std::max(0, data["help_sent"].asInt());
    profile.helpReceived = std::max(0, data["help_received"].asInt());
    profile.firstTimeWins = std::max(0, data["first_time_wins"].asInt());
    profile.badges = ReadBadges(data["badges"]);
    return profile;
}

} // namespace rummage
