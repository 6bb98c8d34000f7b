/*
 * Turns the server's JSON arrays into player and team records, row by row and in the order
 * received. Values that would make no sense on a board are raised to their minimum here, so later
 * code need not check them.
 */
#include "features/leaderboards/LeaderboardsRecords.h"

#include "engine/values/Json.h"

#include <algorithm>

namespace rummage {

std::vector<LeaderboardsPlayerEntry> LeaderboardsPlayerEntry::ListFrom(const Json& data)
{
    std::vector<LeaderboardsPlayerEntry> entries;
    for (const Json& row : data.items()) {
        // The values are matched to the fields by position, so they must follow the order of the
        // struct's declaration. A frame of 0 becomes 1 and a score of -3 becomes 0.
        entries.push_back({row["user_light_id"].asInt(), row["nick"].asString(), row["avatar"].asInt(),
            std::max(1, row["frame"].asInt()), row["avatar_url"].asString(), row["season_pass"].asBool(),
            row["team_id"].asInt(), row["team_name"].asString(), row["team_badge"].asInt(),
            std::max(0, row["score"].asInt())});
    }
    return entries;
}

std::vector<LeaderboardsTeamEntry> LeaderboardsTeamEntry::ListFrom(const Json& data)
{
    std::vector<LeaderboardsTeamEntry> entries;
    for (const Json& row : data.items()) {
        // Positional as well: a league of 0 becomes 1, while the badge is kept as sent.
        entries.push_back({row["team_id"].asInt(), row["team_name"].asString(), row["team_badge"].asInt(),
            std::max(1, row["team_league"].asInt()), std::max(0, row["score"].asInt())});
    }
    return entries;
}

} // namespace rummage
