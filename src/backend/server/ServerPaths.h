// The game server's endpoints, below its version and the game's id.
#pragma once

namespace rummage::ServerPath {

inline constexpr const char* GET_TOKEN = "user/gettoken";
inline constexpr const char* APP_OPEN = "user/appopen_v6";
inline constexpr const char* USER_HABITS = "user/habits";
inline constexpr const char* INIT_TEAM = "user/init_team_v6";
// Team results are sent here with a result_id, by which the server counts a repeated send once,
// and with a team_id unless the saved team is 0.
inline constexpr const char* SEND_DATA = "user/senddata_v6";
inline constexpr const char* UPDATE_LIGHT_USER = "update/full_user";
inline constexpr const char* UPDATE_AVATAR = "update/set_avatar";
inline constexpr const char* UPDATE_FRAME = "update/set_frame";
inline constexpr const char* UPDATE_BADGES = "update/badges";
inline constexpr const char* UPDATE_STREAK = "update/streak";
inline constexpr const char* USER_PROFILE = "user/profile_v6";
inline constexpr const char* WEB_SHOP_INIT = "shop/webshop_init";
inline constexpr const char* WEB_SHOP_TRANSACTIONS = "shop/webshop_transactions";
inline constexpr const char* WEB_SHOP_ACCEPT = "shop/webshop_accept";
inline constexpr const char* AFFILIATE_ME = "affiliate/me";
inline constexpr const char* AFFILIATE_REFERRAL_REPORT = "affiliate/referral_report";
inline constexpr const char* APPLE_SIGN_IN = "user/signin_ios";
inline constexpr const char* GOOGLE_SIGN_IN = "user/signin_google";
inline constexpr const char* FACEBOOK_SIGN_IN = "user/signin_facebook";
inline constexpr const char* GET_PERMISSION = "user/get/permission";
inline constexpr const char* GET_PROFILE_DATA = "user/get/data";
inline constexpr const char* SET_PROFILE_DATA = "user/set/data";
inline constexpr const char* LAST_UPDATE_PROFILE_DATA = "user/get/lastupdate";
// Takes the req_id of the chat entry being answered, as the three claim paths below do. PathOf
// picks among the four by the answer's kind, and only a 202 reply counts as taken.
inline constexpr const char* TEAM_CHAT_GIVE = "team/chat/give";
inline constexpr const char* TEAM_CHAT_CLAIM_ACTION = "team/chat/claim_action";
inline constexpr const char* TEAM_CHAT_CLAIM_SALE = "team/chat/claim_sale";
// Answers a mate's gift in the chat, whereas SEASON_PASS_UPDATE hands out the player's own.
inline constexpr const char* SEASON_PASS_CLAIM = "update/season_pass_claim";
// The body carries the sale's metadata, the desired number of mates and period_start, plus team_id
// unless that is 0.
inline constexpr const char* TEAM_CHAT_POST_SALE = "team/chat/post_sale_v6";
// For a gift that is no teams sale, the body holds at most a team_id besides the token.
inline constexpr const char* SEASON_PASS_UPDATE = "update/season_pass";
inline constexpr const char* DELETE_ACCOUNT = "account/delete_account_ostrel_v6";

} // namespace rummage::ServerPath
