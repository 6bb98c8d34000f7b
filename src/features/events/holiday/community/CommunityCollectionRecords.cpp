/*
 * Turns the server's two ranking arrays into lists of entry records, one record for each row, in
 * the order in which the rows came.
 */
#include "features/events/holiday/community/CommunityCollectionRecords.h"

#include "engine/values/Json.h"

#include <algorithm>

namespace rummage {

std::vector<GameLeaderboardsHolidayEntryResponse> GameLeaderboardsHolidayEntryResponse::ListFrom(const Json& data)
{
    std::vector<GameLeaderboardsHolidayEntryResponse> entries;
    for (const Json& row : data.items()) {
        // The braces fill the struct by position, so these values must stand in the order in which
        // the struct declares its fields. A score below zero is raised to 0, so -3 is stored as 0.
        entries.push_back({row["user_light_id"].asInt(), std::max(0, row["score"].asInt()), row["nick"].asString(),
            row["avatar"].asInt(), row["weekly_pass"].asBool(), row["season_pass"].asBool(), row["team_id"].asInt(),
            row["team_name"].asString(), row["team_badge"].asInt(), row["team_league"].asInt(),
            row["avatar_url"].asString()});
    }
    return entries;
}

std::vector<GameLeaderboardsHolidayTeamsEntryResponse> GameLeaderboardsHolidayTeamsEntryResponse::ListFrom(
    const Json& data)
{
    std::vector<GameLeaderboardsHolidayTeamsEntryResponse> entries;
    for (const Json& row : data.items()) {
        // Filled by position too; here the score comes first, ahead of the team's id.
        entries.push_back({std::max(0, row["team_score"].asInt()), row["team_id"].asInt(), row["team_name"].asString(),
            row["team_badge"].asInt(), row["chest_level"].asInt(), row["team_league"].asInt()});
    }
    return entries;
}

} // namespace rummage
