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

/// What a sale gift gives each team mate: minutes of unlimited lives, and its kind of offer.
struct TeamChatTeamSaleMetadataResponse {
    int unlimited_lives_amount = 0;
    int offer_type = 0;
};

/// The content of an action entry: how many team mates it asks of, how many answered, and whether the player may
/// still answer. Every kind of action has these fields, so they are one record; only a sale gift fills `metadata`.
struct TeamChatMessageContentResponse {
    int req_id = 0;
    int desired = 0;
    int received = 0;
    TeamChatTeamSaleMetadataResponse metadata;
    bool can_response = false;
};
using TeamChatPostActionContentResponse = TeamChatMessageContentResponse;
using TeamChatSeasonPassContentResponse = TeamChatMessageContentResponse;
using TeamChatTeamSaleContentResponse = TeamChatMessageContentResponse;

/// One entry of a team's chat as the game keeps it: a message, a note, or an action for the team (an ask for lives, a
/// gift, a chest note) with its content. Each entry that the cache holds has an id of its own for the run, which stays
/// when a read updates it, so that rows and queued changes follow the entry and not its place.

struct TeamChatReadEntryResponse {
    /// An entry that the player has posted and the server not yet confirmed.
    static constexpr int LOCAL_REQ_ID = -1;

    /// The cache's own id; 0 outside the cache.
    uint64_t id = 0;
    std::string nick;
    std::string msg_type;                       ///< "unknown" for a kind that this game cannot show.
    std::string text;                           ///< The msg_content of a message or a note, as written.
    TeamChatMessageContentResponse msg_content; ///< Of an action.
    int64_t last_updated = 0;                   ///< Unix milliseconds.
    int64_t created = 0;                        ///< Unix milliseconds.
    int avatar_id = 1;
    int frame_id = 1;
    int owner_light_id = 0; ///< 0 for the server's notes.
    int req_id = 0;
    bool weekly_pass = false;
    bool season_pass = false;
    std::string avatar_url;

    bool isLocal() const { return req_id == LOCAL_REQ_ID; }
    /// Reads one element of a chat reply. Throws when the element is not an object.
    static TeamChatReadEntryResponse From(const Json& data);
};

} // namespace rummage
