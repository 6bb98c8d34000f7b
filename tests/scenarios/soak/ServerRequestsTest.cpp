#include "backend/server/ServerPaths.h"
#include "backend/server/ServerReply.h"
#include "engine/Settings.h"
#include "features/teams/TeamEndpoints.h"
#include "server/GameServer.h"
#include "tests/scenarios/soak/Mutator.h"
#include "tests/scenarios/soak/Rounds.h"

namespace rummage {
namespace {

using namespace ServerPath;

constexpr const char* ENDPOINTS[] = {GET_TOKEN, APP_OPEN, USER_HABITS, INIT_TEAM, SEND_DATA, UPDATE_LIGHT_USER,
    UPDATE_AVATAR, UPDATE_FRAME, UPDATE_BADGES, UPDATE_STREAK, USER_PROFILE, WEB_SHOP_INIT, WEB_SHOP_TRANSACTIONS,
    WEB_SHOP_ACCEPT, AFFILIATE_ME, AFFILIATE_REFERRAL_REPORT, APPLE_SIGN_IN, GOOGLE_SIGN_IN, FACEBOOK_SIGN_IN,
    GET_PERMISSION, GET_PROFILE_DATA, SET_PROFILE_DATA, LAST_UPDATE_PROFILE_DATA, DELETE_ACCOUNT,
    TeamEndpoints::CREATE_TEAM.path, TeamEndpoints::UPDATE_TEAM.path, TeamEndpoints::KICK.path,
    TeamEndpoints::LEAVE_TEAM.path, TeamEndpoints::JOIN_TEAM.path, TeamEndpoints::SEARCH.path, TeamEndpoints::LIST.path,
    TeamEndpoints::READ_TEAM.path, TeamEndpoints::CHAT_POST.path, TeamEndpoints::CHAT_POST_SALE.path,
    TeamEndpoints::CHAT_CLAIM_SALE.path, TeamEndpoints::CHAT_GIVE.path, TeamEndpoints::CHAT_REPORT_ABUSE.path,
    TeamEndpoints::CHAT_ASK_FOR.path, TeamEndpoints::CHAT_READ.path, TeamEndpoints::CHAT_ADMIN_POST.path,
    TeamEndpoints::CHAT_POST_ACTION.path, TeamEndpoints::CHAT_CLAIM_ACTION.path, TeamEndpoints::STORAGE_READ.path,
    TeamEndpoints::STORAGE_ACCEPT.path, TeamEndpoints::MY_JOIN_PENDINGS.path, TeamEndpoints::TEAM_JOIN_PENDINGS.path,
    TeamEndpoints::JOIN_APPROVE.path, TeamEndpoints::JOIN_DECLINE.path};

/// The members of every endpoint in one body.
constexpr const char* BODY = R"({"avatar": 1, "frame": 1, "gamemode": 0, "level": 5, "streak": 2, "user_light_id": 1,
    "affiliated_by_id": "ABCDEFGH12345678", "authcode": "test.google.ann", "blackbox": "c2F2ZQ==",
    "hashed_id": "ABCDEFGH2345", "last_version": "1.0", "nick": "Ann", "user_data_uid": "ABCDEFGH2345",
    "user_engine_id": "ABCD-EFGH-2345", "badges": {"a": 1}, "internal_transaction_id": [1],
    "levels": {"1": {"level": 2, "score": 9, "stars": 3, "first_try": 1}},
    "team_name": "Heap Club", "description": "We dig", "team_type": "open", "badge": 3, "required_level": 0, "skip": 1,
    "init_teams": {"nick": "Ann", "level": 5, "skip": 1}, "uid": 2, "team_id": 1, "search_term": "Heap", "offset": 0,
    "limit": 50, "algo_stars": 0, "lvl": 5, "msg_content": "hi", "req_id": 1, "last_updated_greater": 0,
    "desired": 2, "metadata": {"id": "gift", "unlimited_lives_amount": 60, "offer_type": 1},
    "ttl": "2030-01-01 00:00:00", "resp_id": "1,2"})";

const server::Request PAGES[] = {
    {"GET", "/en/shop?user_id=ABCD-EFGH-2345&redirect_url=a%3A%2F%2Fb"},
    {"POST", "/en/buy", "user_id=ABCD-EFGH-2345&product=web_daily_gift"},
    {"GET", "/country_corv"},
};

class MutatedRequests : public SeededTest {
protected:
    server::Response Post(const char* endpoint, std::string body)
    {
        return server.Handle({"POST", fmt::format("/1.0.0/{}/{}", Settings::GAME_ID, endpoint), std::move(body)});
    }

    server::GameServer server;
};

TEST_P(MutatedRequests, AreAnsweredOrRefusedButNeverFail)
{
    server.SeedIds(seed());
    Mutator mutator(random);
    Json body = Json::Parse(BODY).Set("secret", Settings::APP_SECRET);
    for (int player = 0; player < 40; ++player) {
        const server::Response welcome = Post(GET_TOKEN, body.Dump());
        ASSERT_EQ(welcome.status, server::Status::OK);
        body.Set("token", ServerReply::Decode(welcome.status, welcome.body).data["token"]);

        for (int i = 0; i < 25; ++i) {
            const char* endpoint = ENDPOINTS[random.Next(std::size(ENDPOINTS))];
            const std::string text = OneIn(5) ? mutator.Bytes(body.Dump()) : mutator.Document(body, 5).Dump();
            EXPECT_LT(Post(endpoint, text).status, server::Status::INTERNAL_ERROR) << endpoint << " " << text;

            server::Request page = PAGES[random.Next(std::size(PAGES))];
            std::string& part = OneIn(2) ? page.target : page.body;
            part = mutator.Bytes(part);
            EXPECT_LT(server.Handle(page).status, server::Status::INTERNAL_ERROR) << page.target << " " << page.body;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, MutatedRequests, Seeds(1, 50));

} // namespace
} // namespace rummage
