// The records that the team service answers with, read from the "data" of its replies. A member that a reply lacks
// leaves its field at zero, empty or false.
#pragma once

#include "engine/values/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rummage {

class Json;

struct TeamMemberEntry {
    int uid = 0; ///< The member's light id.
    std::string nick;
    int lvl = 0;
    int helps = 0;
    int avatar = 0;
    int frame = 0;
    bool weekly_pass = false;
    bool season_pass = false;
    int user_current_weekly_levels = 0; ///< Levels won in the league week.
    std::string avatar_url;

    static TeamMemberEntry From(const Json& data);
};

/// A team as "team/team_read_v6" reads it.
struct ReadTeamResponse {
    int team_id = 0;
    std::string team_name;
    int badge = 0;
    std::string description;
    int required_level = 0;
    int team_score = 0;
    int weekly_helps = 0;
    DateTime created; ///< The minimum date when the reply's text is no date.
    int members_max = 0;
    int members_total = 0;
    int owner_light_id = 0;
    std::string team_type; ///< "open", "closed", or empty for open.
    int chest_level = 0;
    int required_league = 0;
    int team_league = 0;                 ///< From 1.
    int team_league_thresholds_up = 0;   ///< Weekly wins that move the team up.
    int team_league_thresholds_down = 0; ///< Weekly wins under which it moves down.
    int team_current_weekly_levels = 0;
    int64_t team_league_last_update = 0; ///< Unix seconds of the last weekly roll.
    std::vector<TeamMemberEntry> members;

    /// Throws for a member that is not an object.
    static ReadTeamResponse From(const Json& data);
};

/// A team in a list of search results.
struct SearchTeamEntryResponse {
    int owner_light_id = 0;
    int team_id = 0;
    std::string team_name;
    int badge = 0;
    int required_level = 0;
    std::string created;
    int members_max = 0;
    int members_total = 0;
    std::string team_type;
    int required_league = 0;
    int chest_level = 0;
    int team_league = 0;

    static SearchTeamEntryResponse From(const Json& data);
};

struct CreateTeamResponse {
    int user_light_id = 0;
    int team_id = 0;
};

struct JoinTeamResponse {
    int user_light_id = 0;
    int team_id = 0;
    int req_id = 0;
};

/// A life or another thing that a team mate left in the player's storage. Entries that are not lives stay empty.
struct StorageReadEntryResponse {
    int resp_id = 0;
    std::string nick;
    std::string metadata;
    DateTime created;

    bool isEmpty() const { return resp_id == 0; }
};

/// One of the player's own requests to join a private team.
struct JoinUserPendingsResponse {
    int req_id = 0;
    int team_id = 0;
    std::string status;
    int64_t last_updated = 0;
    int64_t created = 0;

    static JoinUserPendingsResponse From(const Json& data);
};

/// A request of another player to join the player's private team.
struct JoinTeamPendingsResponse {
    int req_id = 0;
    int user_light_id = 0;
    int avatar = 0;
    std::string nick;
    int64_t created = 0;
    bool season_pass = false;
    std::string avatar_url;

    static JoinTeamPendingsResponse From(const Json& data);
};

} // namespace rummage
