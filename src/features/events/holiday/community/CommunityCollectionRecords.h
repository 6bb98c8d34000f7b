// The rows of the community collection's rankings as the game server sends them.
#pragma once

#include <string>
#include <vector>

namespace rummage {

class Json;

/// One ranked player.
struct GameLeaderboardsHolidayEntryResponse {
    int user_light_id = 0;
    /// Community items of the event.
    int score = 0;
    std::string nick; ///< As the player typed it: show it literally.
    int avatar = 0;
    bool weekly_pass = false;
    bool season_pass = false;
    int team_id = 0; ///< 0: no team.
    std::string team_name;
    int team_badge = 0;
    int team_league = 0;
    std::string avatar_url;

    /// Those of an array, in its order; anything else holds none.
    static std::vector<GameLeaderboardsHolidayEntryResponse> ListFrom(const Json& data);
};

/// One ranked team.
struct GameLeaderboardsHolidayTeamsEntryResponse {
    /// Its members' community items.
    int team_score = 0;
    int team_id = 0;
    std::string team_name; ///< As its owner typed it: show it literally.
    int team_badge = 0;
    int chest_level = 0;
    int team_league = 0;

    static std::vector<GameLeaderboardsHolidayTeamsEntryResponse> ListFrom(const Json& data);
};

} // namespace rummage
