// The rows of the monthly boards as the game server sends them.
#pragma once

#include <string>
#include <vector>

namespace rummage {

class Json;

struct LeaderboardsPlayerEntry {
    int user_light_id = 0;
    std::string nick; ///< As the player typed it: show it literally.
    int avatar = 0;
    int frame = 1;
    std::string avatar_url;
    bool season_pass = false;
    int team_id = 0;
    std::string team_name;
    int team_badge = 0;
    /// Medals of the season.
    int score = 0;

    /// Those of an array; anything else holds none.
    static std::vector<LeaderboardsPlayerEntry> ListFrom(const Json& data);
};

struct LeaderboardsTeamEntry {
    int team_id = 0;
    std::string team_name; ///< As its owner typed it: show it literally.
    int team_badge = 0;
    int team_league = 1;
    /// Its members' medals of the season.
    int score = 0;

    static std::vector<LeaderboardsTeamEntry> ListFrom(const Json& data);
};

} // namespace rummage
