// Every path of the team service: the body that it takes, its time-out, the codes that count as its success, and
// whether its reply is tested for the not-in-team answer, which ends the membership before the caller hears of it.
// A body is the request record that the row names, or one built key by key; either way its members follow the
// player's token in the order of the row's keys. The chat's answers and the purchases' gifts that must reach the
// server (a life given, a key claimed, a teams-sale gift) wait in the save and are sent by the server client instead.
#pragma once

#include "engine/values/Json.h"

#include <initializer_list>
#include <string_view>

namespace rummage {

struct TeamEndpoint {
    enum class Success { OK_OR_ACCEPTED, ACCEPTED_ONLY, OK_ONLY };

    const char* path;
    /// The request record, or "built".
    const char* record;
    /// The body's members after the token, in order, separated by blanks.
    std::string_view keys;
    int timeout = 4; ///< Seconds.
    Success success = Success::OK_OR_ACCEPTED;
    /// The reply is tested for NOT_IN_TEAM first.
    bool testsNotInTeam = false;

    bool IsSuccess(int code) const;
    /// The body with these values for the keys, in order. Throws std::logic_error when they do not match in number.
    Json Body(std::initializer_list<Json> values) const;
};

/// What came back, as the operations of TeamsManager read it.
struct TeamReply {
    int code = 0;
    bool isSuccess = false;
    /// The server said that the player is in no team, and the membership has ended.
    bool isNotInTeam = false;
    /// The reply's "data"; null when there is none or it cannot be read.
    Json data;
};

namespace TeamEndpoints {

using Success = TeamEndpoint::Success;

inline constexpr int NOT_IN_TEAM_ERROR_CODE = 466;

// clang-format off
inline constexpr TeamEndpoint CREATE_TEAM{"team/create_team_v6", "built",
    "team_name description team_type badge required_level skip init_teams"};
inline constexpr TeamEndpoint UPDATE_TEAM{"team/update_team", "UpdateTeamRequest",
    "description badge team_type required_level skip"};
inline constexpr TeamEndpoint KICK{"team/kick", "TeamKickRequest", "uid"};
inline constexpr TeamEndpoint LEAVE_TEAM{"team/leave_team", "LeaveTeamRequest", ""};
inline constexpr TeamEndpoint JOIN_TEAM{"team/join_team_v5", "built", "team_id init_teams"};
inline constexpr TeamEndpoint SEARCH{"team/search_v5", "SearchTeamRequest", "search_term offset limit algo_stars lvl"};
inline constexpr TeamEndpoint LIST{"team/list_v3", "SearchTeamListRequest", "offset limit algo_stars lvl"};
inline constexpr TeamEndpoint READ_TEAM{"team/team_read_v6", "ReadTeamRequest", "team_id",
    4, Success::OK_OR_ACCEPTED, true};
inline constexpr TeamEndpoint CHAT_POST{"team/chat/post_text_v6", "TeamChatPostRequest", "msg_content skip",
    4, Success::OK_OR_ACCEPTED, true};
inline constexpr TeamEndpoint CHAT_REPORT_ABUSE{"team/chat/report_abuse", "TeamChatReportAbuseRequest", "req_id"};
inline constexpr TeamEndpoint CHAT_ASK_FOR{"team/chat/askfor_v6", "built", "desired metadata",
    8, Success::ACCEPTED_ONLY, true};
inline constexpr TeamEndpoint CHAT_READ{"team/chat/read_v6", "TeamChatReadRequest", "last_updated_greater limit",
    4, Success::OK_OR_ACCEPTED, true};
inline constexpr TeamEndpoint CHAT_ADMIN_POST{"team/chat/admin_post", "built", "msg_content"};
inline constexpr TeamEndpoint CHAT_POST_ACTION{"team/chat/post_action_v6", "built", "desired ttl metadata"};
inline constexpr TeamEndpoint STORAGE_READ{"user/storage_read_only_corv", "StorageReadRequest", "",
    8, Success::OK_ONLY};
inline constexpr TeamEndpoint STORAGE_ACCEPT{"user/storage_accept", "StorageAcceptRequest", "resp_id", 8};
inline constexpr TeamEndpoint MY_JOIN_PENDINGS{"user/join_pending_v5", "JoinUserPendingsRequest", ""};
inline constexpr TeamEndpoint TEAM_JOIN_PENDINGS{"team/join_pending_v6", "JoinTeamPendingsRequest", ""};
inline constexpr TeamEndpoint JOIN_APPROVE{"team/join_approve_v5", "JoinTeamPendingAcceptRequest", "req_id"};
// The decline request has the members of the accept request, and is sent as one.
inline constexpr TeamEndpoint JOIN_DECLINE{"team/join_decline_v5", "JoinTeamPendingAcceptRequest", "req_id"};
// clang-format on

} // namespace TeamEndpoints

} // namespace rummage
