/*
 * Drives the backend client through a simulated network and checks what it sends, what the profile
 * then holds and what callbacks receive. A test launches the backend, may put its own answer for a
 * path into `replies`, then relaunches and reads the paths and bodies from the network log.
 * Settle, Step or RunFor stands between a call and the check of its reply. Changes made straight
 * to the profile are followed by Profile::Save where a relaunch has to find them. The last tests
 * check which server addresses are accepted and how an operating system is named from the device's
 * description.
 */
#include "backend/server/ServerManager.h"

#include "backend/OperatingSystem.h"
#include "backend/server/ServerAddresses.h"
#include "backend/server/ServerHooks.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/account/ProfileTeamResults.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/social/ProfileTeams.h"
#include "tests/backend/BackendTest.h"

namespace rummage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ServerManagerTest : BackendTest {
    static ProfileServer& account() { return Profile::instance().server(); }
    static ServerManager& client() { return ServerManager::instance(); }

    /// The holiday sum as the server counts it, with no base under it.
    int64_t CommunityItems()
    {
        // Stays -1 if the callback never runs, so a missing reply cannot pass for a sum of 0.
        int64_t sum = -1;
        client().AddRequest("game/leaderboards_holiday_sum", Json::Object(), *this,
            [&sum](const ServerReply& reply) { sum = reply.data["holiday_items_sum"].asLong(); });
        // The callback writes to the local `sum` by reference, so the reply has to come before
        // this method returns.
        Settle();
        return sum;
    }
};

// Without a token the first launch asks for one, sets up the team identity and opens the web shop.
// The second finds the token in the saved profile and sends user/appopen_v6 in place of those
// three requests.
TEST_F(ServerManagerTest, TheFirstRunMakesAnAccountAndTheSecondOpensIt)
{
    Launch();
    EXPECT_THAT(Paths(),
        ElementsAre("/", "/kelvara/live/versions.json", "user/gettoken", "user/init_team_v6", "shop/webshop_init"));
    // Index 2 is the token request: the two reads of "/" and versions.json come before it.
    EXPECT_EQ(network->log()[2].request.url, ServerAddresses::gameServer() + "/1.0.0/rummage/user/gettoken");
    EXPECT_THAT(account().nickname, testing::MatchesRegex("Player[0-9]{6}"));
    EXPECT_NE(Profile::instance().teams().userLightId, 0);
    EXPECT_TRUE(ServerManager::isWebShopInitialized());
    EXPECT_EQ(SaveProgressManager::instance().permission(), "ostrel");
    EXPECT_EQ(client().activeRequests(), 0);

    client().SendData(1, 100, 3, true);
    client().UpdateStreak(4);
    Settle();
    // A copy, because the relaunch loads the profile anew and the request has to carry the token
    // of the first run.
    const std::string token = account().token;

    Relaunch();
    EXPECT_THAT(Paths(), ElementsAre("/", "user/appopen_v6", "user/habits"));
    // Looks at the first member by position, so the token has to lead the body as well as be
    // present.
    EXPECT_EQ(network->Sent("user/appopen_v6").at(0).members()[0].value, token);
    // One result was sent with its last argument true, which the server counts as one first-try
    // win. The streak of 4 is likewise what UpdateStreak was given before the relaunch.
    EXPECT_EQ(account().firstTimeWins, 1);
    EXPECT_EQ(Profile::instance().player().daysStreakLogin(), 4);
    EXPECT_EQ(account().affiliateId.size(), 16u);
    EXPECT_THAT(Events("warning"), IsEmpty());
}

// All three codes lead to a new token, but only 401 also sets up the team identity again. The
// level result is sent again only after a 401 with a saved level of 6; at 5 nothing is resent,
// which pins the boundary between the two.
TEST_F(ServerManagerTest, ARejectedTokenIsRenewedAndOnlyAnUnknownOneResendsThePlayer)
{
    Launch();
    const struct {
        int code, savedLevel;
        size_t results, identities;
    } cases[] = {{401, 6, 1, 1}, {401, 5, 0, 1}, {420, 6, 0, 0}, {424, 6, 0, 0}};
    for (const auto& [code, savedLevel, results, identities] : cases) {
        SCOPED_TRACE(code);
        // Copied before the relaunch, since the renewal overwrites the account's token.
        const std::string before = account().token;
        Profile::instance().progress().savedLevel = savedLevel;
        // The relaunch reads the profile back from storage, so an unsaved level would be lost and
        // the case would test the wrong one.
        Profile::Save();
        replies["user/appopen_v6"] = {code};
        Relaunch();
        EXPECT_NE(account().token, before);
        // The log starts afresh with each relaunch, so these counts belong to the current case
        // alone.
        EXPECT_EQ(network->Sent("user/senddata_v6").size(), results);
        EXPECT_EQ(network->Sent("user/init_team_v6").size(), identities);
        EXPECT_EQ(network->Sent("shop/webshop_init").at(0)["token"], account().token);
        // The server hands the device's id to the new account only because the device proves that it owns it.
        EXPECT_TRUE(ServerManager::isWebShopInitialized());
    }
}

// Four replies that must leave the token alone: a 202 although it carries one, a 200 without one,
// a 200 whose body is not JSON, and status 0.
TEST_F(ServerManagerTest, OnlyAReadable200ReplacesTheToken)
{
    Launch();
    const std::string token = account().token;
    for (const HttpResponse& reply : {Enveloped(Json::Object({{"token", "new"}}), 202), Enveloped(Json::Object()),
             HttpResponse{200, "<html>"}, HttpResponse{0}}) {
        replies["user/gettoken"] = reply;
        client().GetToken(true);
        Settle();
        EXPECT_EQ(account().token, token);
    }
}

// The reply gives a streak of 3 and an affiliate count of 2. The player slot hears first and the
// general one second, hence 3 then 2, although they are filled the other way round.
TEST_F(ServerManagerTest, AppOpenReachesTheSlotsInOrderAndKeepsWhatItDoesNotMention)
{
    Launch();
    // The reply's affiliate_id of "0" must not replace this value, and helpSent is absent from the
    // reply, so both have to survive.
    account().affiliateId = "mine";
    account().helpSent = 7;
    Profile::Save();
    const Json teams = Json::Object({{"user_light_id", 9}, {"streak", 3}});
    replies["user/appopen_v6"]
        = Enveloped(Json::Object({{"teams", teams}, {"affiliate_id", "0"}, {"total_affiliated_by", 2}}));

    // The slots are filled between Restart and Launch, because the end of a run clears what it
    // filled.
    Restart();
    std::vector<int> seen;
    ServerHooks::appOpen.Fill(
        "inviteFriends", [&](const Json& data) { seen.push_back(data["total_affiliated_by"].asInt()); });
    // Reads the profile and not the reply, so seeing 3 proves that the streak was stored before
    // the slot was called.
    ServerHooks::appOpenPlayer.Fill(
        "loginStreak", [&](const Json&) { seen.push_back(Profile::instance().player().daysStreakLogin()); });
    Launch();

    EXPECT_THAT(seen, ElementsAre(3, 2));
    EXPECT_EQ(account().affiliateId, "mine");
    EXPECT_EQ(account().helpSent, 7);
    EXPECT_EQ(SaveProgressManager::instance().permission(), "");
}

// Yields one warning from each of two launches: the first from a slot that throws, the second from
// a reply whose habits are empty.
TEST_F(ServerManagerTest, HabitsAreStoredAndUselessOnesReported)
{
    Launch();
    replies["user/habits"] = Enveloped(Json::Object({{"habits", Json::Object({{"userLocalHabitSegment", "habit3"}})}}));
    Restart();
    // The message is built from the profile, so "got habit3" shows that the habits were stored
    // before the slot ran. The exception becomes a warning and does not stop the launch.
    ServerHooks::habitsReceived.Fill([] { throw std::runtime_error("got " + account().userLocalHabitSegment); });
    Launch();
    replies["user/habits"] = Enveloped(Json::Object({{"habits", Json::Object()}}));
    Relaunch();

    const std::vector<Json> warnings = Events("warning");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0]["warningInfo"], "got habit3");
    // The warning carries the whole reply body, and the habit stored earlier is kept.
    EXPECT_EQ(warnings[1],
        Json::Object({{"warningType", "invalidServerUserHabits"}, {"warningInfo", R"({"data":{"habits":{}}})"}}));
    EXPECT_EQ(account().userLocalHabitSegment, "habit3");
}

// The expected codes in order: -1 for the call without a token, 200 for "Ann", 400 for the empty
// name and 0 for the request that gets no reply in time.
TEST_F(ServerManagerTest, OperationsAnswerWithTheCodeAndNeedAToken)
{
    std::vector<int> codes;
    const auto record = [&](int code) { codes.push_back(code); };
    network->setOnline(false);
    Launch();
    // Drops what the offline launch tried to send, so that an empty log speaks for the three calls
    // below alone.
    network->ClearLog();
    client().UpdateAvatar(3, this, record);
    client().SendData(1, 1, 1, true);
    client().UpdateStreak(2);
    EXPECT_THAT(Paths(), IsEmpty());

    network->setOnline(true);
    Relaunch();
    Tracked closedWindow;
    client().UpdateNickName("Ann", this, record);
    client().UpdateNickName("", this, record);
    client().UpdateAvatar(3, closedWindow, record);
    // Ends the callback's owner while the request is under way. Its code is never recorded, yet
    // the server still stores avatar 3, as the profile read below shows.
    closedWindow.EndLife();
    Json profile;
    client().RequestUserProfile(
        Profile::instance().teams().userLightId, this, [&](const ServerReply& reply) { profile = reply.data; });
    // Set after the earlier requests, so that only the frame update is slowed. Its reply needs 5
    // seconds but only 4.1 are run, so the code is 0.
    network->setLatency(5);
    client().UpdateFrame(1, this, record);
    RunFor(4.1f);

    EXPECT_THAT(codes, ElementsAre(-1, 200, 400, 0));
    EXPECT_EQ(profile["nickname"], "Ann");
    EXPECT_EQ(profile["avatar_id"], 3);
}

// The saved level 41 becomes the key under "levels", while the level passed in, 40, goes inside
// the entry. The body is compared as text, so the order of its members counts too.
TEST_F(ServerManagerTest, ALevelResultIsKeyedByTheSavedLevel)
{
    Launch();
    Profile::instance().progress().savedLevel = 41;
    client().SendData(40, 7, 2, true);
    EXPECT_EQ(network->log().back().request.body,
        R"({"token":")" + account().token
            + R"(","lastsync":"Z","totallevel":1,"gamemode":0,"is_chest":0,)"
              R"("levels":{"41":{"level":40,"score":7,"stars":2,"highest_lvl":1,"first_try":1}}})");
}

// A result stays in `pending` until its reply arrives. The server must count a repeated one once,
// so the sum goes from 3 to 7 and stays there.
TEST_F(ServerManagerTest, ATeamResultLostToAKillOrTheNetworkCountsOnceLater)
{
    // Removes the base from the holiday sum, so that CommunityItems gives just what this test has
    // won.
    network->server().SetValue("holidayItemsBase", "0");
    Launch();
    const auto pending = [] { return Profile::instance().teamResults().pending.size(); };
    const auto win = [](int items) {
        client().SendData(41, 1, items, false, ServerManager::GameMode::COMMUNITY_COLLECTION);
        // A result is sent from the frame after a save, so without this line it would not go out.
        Profile::Save();
    };

    // Offline: tried and kept, then taken on reconnecting.
    network->setOnline(false);
    Device::current().isInternetReachable = false;
    win(3);
    Settle();
    EXPECT_EQ(pending(), 1u);
    network->setOnline(true);
    Device::current().isInternetReachable = true;
    Settle();
    EXPECT_EQ(pending(), 0u);
    EXPECT_EQ(CommunityItems(), 3);

    // Killed before the reply came: the server took it, and the device sends it again at start.
    network->setLatency(60);
    win(4);
    Step(2);
    // Lets the sum be asked for at once while the held reply is still outstanding: 3 + 4 gives 7
    // with one result pending.
    network->setLatency(0);
    EXPECT_EQ(CommunityItems(), 7);
    EXPECT_EQ(pending(), 1u);
    Relaunch();
    // The pending result is sent once more at start and the sum remains 7, so the server
    // recognises the repeat.
    EXPECT_EQ(network->Sent("user/senddata_v6").size(), 1u);
    EXPECT_EQ(pending(), 0u);
    EXPECT_EQ(CommunityItems(), 7);

    // Killed before the save that would have kept it: the result is sent from the frame after that save only.
    client().SendData(41, 1, 6, false, ServerManager::GameMode::COMMUNITY_COLLECTION);
    Relaunch();
    EXPECT_EQ(pending(), 0u);
    EXPECT_EQ(CommunityItems(), 7);
    EXPECT_THAT(Events("warning"), IsEmpty());
}

// Totals at either end of the 64-bit range must not wrap round: counting one more leaves INT64_MAX
// as it is, and taking one back leaves INT64_MIN.
TEST_F(ServerManagerTest, TeamTotalsThatADamagedSaveLeftAtAnEndStayThere)
{
    Launch();
    ProfileTeamResults& owed = Profile::instance().teamResults();
    owed.chestKeys = owed.giftsClaimed = owed.giftsPosted = INT64_MAX;
    ASSERT_TRUE(client().QueueTeamAnswer(1, TeamAnswer::Kind::CLAIM_KEY));
    ASSERT_TRUE(client().QueueTeamAnswer(2, TeamAnswer::Kind::CLAIM_SALE_GIFT));
    ASSERT_TRUE(ServerManager::QueueTeamGift({.kind = TeamGift::Kind::TEAMS_SALE}));
    EXPECT_EQ(owed.chestKeys, INT64_MAX);
    EXPECT_EQ(owed.giftsClaimed, INT64_MAX);
    EXPECT_EQ(owed.giftsPosted, INT64_MAX);

    // Claims of no chat entry and a gift of no team are refused, and take back what they counted.
    owed.chestKeys = owed.giftsClaimed = owed.giftsPosted = INT64_MIN;
    Settle();
    EXPECT_THAT(owed.answers, IsEmpty());
    EXPECT_THAT(owed.gifts, IsEmpty());
    EXPECT_EQ(owed.chestKeys, INT64_MIN);
    EXPECT_EQ(owed.giftsClaimed, INT64_MIN);
    EXPECT_EQ(owed.giftsPosted, INT64_MIN);
}

TEST_F(ServerManagerTest, OnlyThisMachineIsSpokenToInTheClear)
{
    for (const char* url : {"http://example.org", "http://localhost.example.org", "http://127.0.0.1:80@example.org",
             "ftp://localhost", ""})
        EXPECT_FALSE(ServerAddresses::UseServer(url)) << url;
    EXPECT_TRUE(ServerAddresses::UseServer("https://example.org"));
    EXPECT_TRUE(ServerAddresses::UseServer("http://127.0.0.1:8470/"));
    // The address accepted last is in force, without its trailing slash.
    EXPECT_EQ(ServerAddresses::webShop(), "http://127.0.0.1:8470");
}

// Ports run from 1 to 65535. 4294967377 is 2^32 + 81, so a parser that wraps at 32 bits would take
// it for port 81, and 65536 would wrap to 0 in 16 bits.
TEST_F(ServerManagerTest, AnAddressWithNoHostOrAPortNoSocketCanHaveIsRefused)
{
    const std::string before = ServerAddresses::webShop();
    for (const char* url : {"http://127.0.0.1:99999", "http://localhost:0", "http://[::1]:", "http://127.0.0.1:+80",
             "http://localhost:4294967377", "https://example.org:65536", "https://example.org:x/api",
             "https://user@example.org:0", "https://[::1]:99999", "https://:443", "https://user@:443"})
        EXPECT_FALSE(ServerAddresses::UseServer(url)) << url;
    EXPECT_EQ(ServerAddresses::webShop(), before) << "a refused address changes nothing";
    for (const char* url : {"http://127.0.0.1:65535", "http://[::1]:1", "https://example.org:8443/api",
             "https://example.org:443", "https://[::1]:443"})
        EXPECT_TRUE(ServerAddresses::UseServer(url)) << url;
}

TEST(OperatingSystemTest, IsNamedFromTheDescription)
{
    // The version ends before the " / API-33" part. An "amazon" model turns ANDROID into FIREOS,
    // and an unrecognised description gives UNKNOWN.
    const struct {
        const char *description, *model, *name, *version;
    } cases[] = {{"Android OS 13 / API-33", "Phone", "ANDROID", "13"}, {"Android OS 9", "amazon tablet", "FIREOS", "9"},
        {"iPhone OS 17.1.2", "", "IOS", "17.1.2"}, {"Toaster", "", "UNKNOWN", ""}};
    for (const auto& [description, model, name, version] : cases) {
        const Device device{.operatingSystem = description, .model = model};
        EXPECT_EQ(OperatingSystem::Name(device), name);
        EXPECT_EQ(OperatingSystem::Version(device), version);
    }
}

} // namespace
} // namespace rummage
