// Every path of the team service, with its time-out, the codes that count as its success, and whether its reply is
// tested for the not-in-team answer, which ends the membership before the caller hears of it. The bodies are built
// key by key by the operations of TeamsManager, the token first.
#pragma once

#include "engine/values/Json.h"

namespace rummage {

struct TeamEndpoint {
    enum class Success { OK_OR_ACCEPTED, ACCEPTED_ONLY, OK_ONLY };

    const char* path;
    int timeout = 4; ///< Seconds.
    Success success = Success::OK_OR_ACCEPTED;
    /// The reply is tested for NOT_IN_TEAM first.
    bool testsNotInTeam = false;

    bool IsSuccess(int code) const;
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

inline constexpr TeamEndpoint CREATE_TEAM{"team/create_team_v6"};
inline constexpr TeamEndpoint UPDATE_TEAM{"team/update_team"};
inline constexpr TeamEndpoint KICK{"team/kick"};
inline constexpr TeamEndpoint LEAVE_TEAM{"team/leave_team"};
inline constexpr TeamEndpoint JOIN_TEAM{"team/join_team_v5"};
inline constexpr TeamEndpoint SEARCH{"team/search_v5"};
inline constexpr TeamEndpoint LIST{"team/list_v3"};
inline constexpr TeamEndpoint READ_TEAM{"team/team_read_v6", 4, Success::OK_OR_ACCEPTED, true};
inline constexpr TeamEndpoint CHAT_POST{"team/chat/post_text_v6", 4, Success::OK_OR_ACCEPTED, true};
inline constexpr TeamEndpoint CHAT_POST_SALE{"team/chat/post_sale_v6"};
inline constexpr TeamEndpoint CHAT_CLAIM_SALE{"team/chat/claim_sale", 4, Success::ACCEPTED_ONLY, true};
inline constexpr TeamEndpoint CHAT_GIVE{"team/chat/give", 4, Success::ACCEPTED_ONLY, true};
inline constexpr TeamEndpoint CHAT_REPORT_ABUSE{"team/chat/report_abuse"};
inline constexpr TeamEndpoint CHAT_ASK_FOR{"team/chat/askfor_v6", 8, Success::ACCEPTED_ONLY, true};
inline constexpr TeamEndpoint CHAT_READ{"team/chat/read_v6", 4, Success::OK_OR_ACCEPTED, true};
inline constexpr TeamEndpoint CHAT_ADMIN_POST{"team/chat/admin_post"};
inline constexpr TeamEndpoint CHAT_POST_ACTION{"team/chat/post_action_v6"};
inline constexpr TeamEndpoint CHAT_CLAIM_ACTION{"team/chat/claim_action"};
inline constexpr TeamEndpoint STORAGE_READ{"user/storage_read_only_corv", 8, Success::OK_ONLY};
inline constexpr TeamEndpoint STORAGE_ACCEPT{"user/storage_accept", 8};
inline constexpr TeamEndpoint MY_JOIN_PENDINGS{"user/join_pending_v5"};
inline constexpr TeamEndpoint TEAM_JOIN_PENDINGS{"team/join_pending_v6"};
inline constexpr TeamEndpoint JOIN_APPROVE{"team/join_approve_v5"};
inline constexpr TeamEndpoint JOIN_DECLINE{"team/join_decline_v5"};

} // namespace TeamEndpoints

} // namespace rummage
