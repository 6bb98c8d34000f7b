/*
 * Builds the chest record from the server's JSON and answers questions about its members: their
 * order by keys, a player's place in it and a player's own entry. Ranking sorts a copy, so the
 * record keeps the server's order.
 */
#include "features/teamchest/TeamChestRecords.h"

#include "engine/values/Json.h"

#include <algorithm>

namespace rummage {

std::optional<TeamChestResponse> TeamChestResponse::From(const Json& data)
{
    // An end time that is missing, zero or negative means that there is no chest, even when other
    // fields are filled.
    if (!data.isObject() || data["end_time"].asLong() <= 0)
        return std::nullopt;
    TeamChestResponse chest{data["chest_goal"].asInt(), data["chest_collected"].asInt(), data["start_time"].asLong(),
        data["end_time"].asLong(), {}};
    if (data["members"].isArray()) {
        for (const Json& member : data["members"].items()) {
            chest.members.push_back({member["user_light_id"].asInt(), member["nick"].text(), member["avatar"].asInt(),
                member["frame"].asInt(), member["season_pass"].asBool(), member["keys"].asInt()});
        }
    }
    return chest;
}

std::vector<TeamChestMember> TeamChestResponse::MembersByKeys() const
{
    std::vector<TeamChestMember> sorted = members;
    std::ranges::stable_sort(sorted, std::greater{}, &TeamChestMember::keys);
    return sorted;
}

int TeamChestResponse::RankOf(int userLightId) const
{
    // Members with 5, 9 and 5 keys rank 2, 1 and 3: equal keys don't share a place.
    const std::vector<TeamChestMember> sorted = MembersByKeys();
    const auto found = std::ranges::find(sorted, userLightId, &TeamChestMember::user_light_id);
    return found == sorted.end() ? 0 : static_cast<int>(found - sorted.begin()) + 1;
}

const TeamChestMember* TeamChestResponse::Member(int userLightId) const
{
    // The pointer leads into this record's own members and dies with them.
    const auto found = std::ranges::find(members, userLightId, &TeamChestMember::user_light_id);
    return found == members.end() ? nullptr : &*found;
}

} // namespace rummage
