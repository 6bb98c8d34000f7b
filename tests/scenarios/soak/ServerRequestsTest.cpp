// Damaged requests to every endpoint of the server, from players who each hold a token of their own.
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

/// The members of every endpoint in one body.
constexpr const char* BODY = R"({"avatar": 1, "frame": 1, "gamemode": 0, "level": 5, "streak": 2, "user_light_id": 1,
    "affiliated_by_id": "ABCDEFGH12345678", "authcode": "test.google.ann", "blackbox": "c2F2ZQ==",
    "hashed_id": "ABCDEFGH2345", "last_version": "1.0", "nick": "Ann", "user_data_uid": "ABCDEFGH2345",
    "user_engine_id": "ABCD-EFGH-2345", "user_engine_key": "ABCD-EFGH-2345", "badges": {"a": 1},
    "internal_transaction_id": [1], "levels": {"1": {"level": 2, "score": 9, "stars": 3, "first_try": 1}},
    "team_name": "Heap Club", "description": "We dig", "team_type": "open", "badge": 3, "required_level": 0, "skip": 1,
    "init_teams": {"nick": "Ann", "level": 5, "skip": 1}, "uid": 2, "team_id": 1, "search_term": "Heap", "offset": 0,
    "limit": 50, "algo_stars": 0, "lvl": 5, "msg_content": "hi", "req_id": 1, "last_updated_greater": 0,
    "desired": 2, "metadata": {"id": "gift", "unlimited_lives_amount": 60, "offer_type": 1}, "medals": 3,
    "season": "202612", "geo": "US", "period_start": "2026-12-15 09:00:00", "end_time": "2026-12-20 00:00:00",
    "ttl": "2030-01-01 00:00:00", "resp_id": "1,2"})";

// The shop pages name the same player id as `user_engine_id` in BODY. Tests damage a copy, so
// these stay intact for the next draw.
const server::Request PAGES[] = {
    {"GET", "/en/shop?user_id=ABCD-EFGH-2345&redirect_url=a%3A%2F%2Fb"},
    {"POST", "/en/buy", "user_id=ABCD-EFGH-2345&product=web_daily_gift"},
    {"GET", "/country_corv"},
};

// Holds one in-process server for each test. Welcome comes first, as it puts the secret and token
// into a body; Ask then serves the steps that must succeed, and SendDamaged the random ones, whose
// answers gather in `replies` for a later search.
class MutatedRequests : public SeededTest {
protected:
    server::Response Post(std::string_view endpoint, std::string body)
    {
        return server.Handle({"POST", fmt::format("/1.0.0/{}/{}", Settings::GAME_ID, endpoint), std::move(body)});
    }

    /// The reply's data; throws unless the server took the request.
    Json Ask(std::string_view endpoint, const Json& body)
    {
        const server::Response response = Post(endpoint, body.Dump());
        const ServerReply reply = ServerReply::Decode(response.status, response.body);
        // Throwing ends the test at once, so that no later step runs on data that a refused setup
        // request never returned.
        if (!reply.isSuccess())
            throw std::runtime_error(fmt::format("{} refused {}: {}", endpoint, body.Dump(), response.body));
        return reply.data;
    }

    /// A new player's body, with the token that the server gave it.
    Json Welcome(Json body)
    {
        body.Set("secret", Settings::APP_SECRET);
        // Ask runs before Set stores its result, so the secret must already be in the body when
        // the token is requested.
        return body.Set("token", Ask(GET_TOKEN, body)["token"]);
    }

    /// A damaged request to any endpoint, answered or refused but never failed.
    void SendDamaged(const Json& body)
    {
        const std::string& endpoint = endpoints[random.Next(endpoints.size())];
        // One time in five the text itself is damaged, which may break the JSON. Otherwise it
        // stays well formed, with about one leaf in five replaced, so that the damage reaches the
        // code behind the parser.
        const std::string text = OneIn(5) ? mutator.Bytes(body.Dump()) : mutator.Document(body, 5).Dump();
        const server::Response response = Post(endpoint, text);
        EXPECT_LT(response.status, server::Status::INTERNAL_ERROR) << endpoint << " " << text;
        // Keeps both the decoded data and the raw body, so that a search finds a text in either
        // form.
        replies.push_back(ServerReply::Decode(response.status, response.body).data.Dump() + response.body);
    }

    server::GameServer server;
    // Initialised from `server`, which must therefore be declared above it.
    const std::vector<std::string> endpoints = server.EndpointPaths();
    Mutator mutator{random};
    /// What the damaged requests were told.
    std::vector<std::string> replies;
};

TEST_P(MutatedRequests, AreAnsweredOrRefusedButNeverFail)
{
    server.SeedIds(seed());
    // Makes 40 times 25, or 1000, damaged requests and as many damaged pages for each seed. The
    // players share one body and differ only in what Welcome adds.
    for (int player = 0; player < 40; ++player) {
        const Json body = Welcome(Json::Parse(BODY));
        for (int i = 0; i < 25; ++i) {
            SendDamaged(body);
            server::Request page = PAGES[random.Next(std::size(PAGES))];
            // A GET page has an empty body, which Bytes returns unchanged, so drawing the body
            // there sends the page undamaged.
            std::string& part = OneIn(2) ? page.target : page.body;
            part = mutator.Bytes(part);
            EXPECT_LT(server.Handle(page).status, server::Status::INTERNAL_ERROR) << page.target << " " << page.body;
        }
    }
}

// Bob has a cloud save, a closed team with its chat, and a public profile. Ann's damaged requests, which name Bob's
// ids, neither read his save, his token or his team's chat, nor change any of them.
TEST_P(MutatedRequests, NeverReachWhatBelongsToAnotherAccount)
{
    server.SeedIds(seed());
    // The separate authcode signs Bob in to a different account from the one named in BODY, which
    // Ann keeps.
    Json bob = Welcome(Json::Parse(BODY).Set("authcode", "test.google.bob").Set("nick", "Bob"));
    const std::string bobsToken = bob["token"].asString();
    const std::string bobsSave = "Qk9CLVNBVkUtU0VDUkVU";
    const std::string bobsWords = "the rake is under the porch";
    Ask(GOOGLE_SIGN_IN, bob);
    Ask(SET_PROFILE_DATA, Json(bob).Set("blackbox", bobsSave));
    const Json bobsTeam
        = Json(bob).Set("team_name", "Bob Den").Set("description", "Bob's own").Set("team_type", "closed");
    const int64_t team = Ask(TeamEndpoints::CREATE_TEAM.path, bobsTeam)["team_id"].asInt();
    Ask(TeamEndpoints::CHAT_POST.path, Json(bob).Set("msg_content", bobsWords));
    // Reads Bob's state with his own token. The checks below use positions in this array: 0 is the
    // save, 1 the team name and 4 the owner's id, so a new entry belongs at the end.
    const auto bobsWorld = [&] {
        Json team = Ask(TeamEndpoints::READ_TEAM.path, Json(bob).Set("team_id", 0));
        return Json::Array({Ask(GET_PROFILE_DATA, bob)["blackbox"], team["team_name"], team["description"],
            team["team_type"], team["owner_light_id"], team["members"].size(),
            Ask(USER_PROFILE, Json(bob).Set("user_light_id", team["owner_light_id"]))});
    };
    const Json before = bobsWorld();
    // Proves that the snapshot holds real values; otherwise two equally empty snapshots would
    // compare as equal at the end.
    ASSERT_EQ(before[0], bobsSave);
    ASSERT_EQ(before[1], "Bob Den");

    // Ann keeps her own token, while team_id, uid and user_light_id point at Bob's team and its
    // owner. Most of these values survive the damage, so many requests still name him.
    const Json ann
        = Welcome(Json::Parse(BODY).Set("team_id", team).Set("uid", before[4]).Set("user_light_id", before[4]));
    for (int i = 0; i < 1000; ++i)
        SendDamaged(ann);

    EXPECT_EQ(bobsWorld(), before);
    for (const std::string& reply : replies) {
        // Finding nothing gives npos. The first reply that holds one of the three texts ends the
        // test and is printed.
        for (const std::string& secret : {bobsToken, bobsSave, bobsWords})
            ASSERT_EQ(reply.find(secret), reply.npos) << reply;
    }
}

// Runs seed 0 alone by default, and seeds 0 to 49 when RUMMAGE_SOAK is set.
INSTANTIATE_TEST_SUITE_P(, MutatedRequests, Seeds(1, 50));

} // namespace
} // namespace rummage
