#include "tests/scenarios/standins/StandInsTest.h"

namespace rummage {
namespace {

// On Android, versions below 1.5 must update. The comparison is strict: 1.2.0 is told to, 1.5.0 is
// not.
constexpr const char* MANIFEST = R"({"versions":{"<1.5":{"android":"mandatory"}}})";

TEST(ServerStandIn, TheManifestGivenTellsTheVersionSetForTheRunToUpdate)
{
    for (const auto& [version, isTold] : {std::pair{"1.2.0", true}, std::pair{"1.5.0", false}}) {
        Driver game({.profile = PlayerAtLevel(5), .appVersion = version, .versionManifest = MANIFEST});
        if (isTold)
            game.Until("mandatoryUpdate");
        else
            game.Home();

        const Json sent = Command(game, "http")["requests"];
        const Json manifest = FindListed(sent, "url", "/kelvara/live/versions.json");
        EXPECT_EQ(manifest["method"], "GET");
        EXPECT_EQ(manifest["reply"]["status"], 200);
        EXPECT_EQ(manifest["reply"]["body"], Json::Parse(MANIFEST));
        EXPECT_EQ(FindListed(sent, "url", "/user/gettoken")["body"]["game_build"], version);
        EXPECT_EQ(Command(game, "http")["requests"], Json::Array()) << "each request is listed once";
    }
    // A version that is not made of numbers is refused as the driver is built.
    EXPECT_THROW(Driver({.appVersion = "one"}), DriverError);
}

TEST(ServerStandIn, AScriptedReplyAnswersItsPathAndIsListedWithItsRequest)
{
    Driver game({.profile = PlayerAtLevel(5)});
    // Scripted before Home, so that it is in place when the game asks during its start.
    Command(game, R"(reply shop/webshop_init {"status":503,"body":"busy"})");
    game.Home();
    const Json refused = FindListed(Command(game, "requests")["requests"], "path", "shop/webshop_init");
    EXPECT_EQ(refused["reply"], Json::Parse(R"({"status":503,"body":"busy"})"));
    EXPECT_TRUE(refused["body"].isObject());

    // The clock's reply is asked for at every start.
    Command(game, "http");
    // The path is the bare "/" because the clock's address has nothing after its host.
    Command(game, R"(reply / {"data":{"servertime":"2027-01-01 00:00:00.000000"}})");
    game.Restart();
    game.Home();
    const Json scripted = FindListed(Command(game, "http")["requests"], "url", "time.rummage.example");
    EXPECT_EQ(scripted["reply"]["body"]["data"]["servertime"], "2027-01-01 00:00:00.000000");

    Command(game, "reply /");
    // FindListed returns the first match, so an entry left from the previous start would hide the
    // new one.
    Command(game, "http");
    game.Restart();
    game.Home();
    const Json answered = FindListed(Command(game, "http")["requests"], "url", "time.rummage.example");
    EXPECT_EQ(answered["reply"]["status"], 200);
    EXPECT_THAT(answered["reply"]["body"]["data"]["servertime"].asString(), testing::StartsWith("2026-12-15"));
}

TEST(ServerStandIn, AReplyThatCannotBeScriptedIsRefusedWithItsFault)
{
    Driver game({.profile = PlayerAtLevel(5)});
    // Pairs a script with the reason for its refusal: broken JSON, JSON of another kind, an
    // unknown member, a value of the wrong type, or a number out of range.
    const std::pair<const char*, const char*> WRONG[] = {
        {"{", "{ is no JSON"},
        {"[503]", "[503] is no JSON object"},
        {R"({"stauts":503})", R"(has no member "stauts")"},
        {R"({"status":"503"})", R"(needs a whole number as "status")"},
        {R"({"status":5030})", "needs a status from 100 to 599"},
        {R"({"delay":-1})", "needs a delay of seconds from 0 to 60"},
        {R"({"delay":"2"})", R"(needs a number as "delay")"},
        {R"({"silent":"yes"})", R"(needs true or false as "silent")"},
    };
    for (const auto& [script, refusal] : WRONG)
        EXPECT_EQ(RunCommand(game, fmt::format("reply user/gettoken {}", script))["error"],
            fmt::format("reply: {}", refusal));
    // The refused scripts were all aimed at user/gettoken, so this start would show it if one had
    // taken effect.
    game.Home();
    EXPECT_EQ(FindListed(Command(game, "requests")["requests"], "path", "user/gettoken")["reply"]["status"], 200)
        << "nothing refused was scripted";
}

TEST(ServerStandIn, ASilentPathOrADelayPastTheTimeOutFailsAsATimeOutAndTheGameGoesOn)
{
    // Two ways to the same failure: no answer at all, and one after 59 seconds, which the command
    // accepts, its limit being 60, but which comes after the game has given up.
    for (const char* script : {R"({"silent":true})", R"({"delay":59})"}) {
        Driver game({.profile = PlayerAtLevel(5)});
        Command(game, fmt::format("reply user/gettoken {}", script));
        game.Home();
        const Json sent = FindListed(Command(game, "requests")["requests"], "path", "user/gettoken");
        EXPECT_EQ(sent["reply"]["error"], "timed out") << script;
        // A failed token request must not keep a level from starting.
        game.Play();
        EXPECT_EQ(game.State()["level"]["state"], "GAME_ON") << script;
    }
}

TEST(ServerStandIn, EachListOfRequestsKeepsWhatItHasNotGivenAndNoMore)
{
    Driver game({.profile = PlayerAtLevel(5)});
    game.Home();
    const Json posts = Command(game, "requests")["requests"];
    // The first entry is used below, so the list must not be empty.
    ASSERT_FALSE(posts.empty());
    EXPECT_TRUE(game.network().log().empty()) << "the transport keeps nothing once it has been read";
    const Json all = Command(game, "http")["requests"];
    // The two lists name a request differently: the path in one is a part of the address in the
    // other.
    EXPECT_TRUE(FindListed(all, "url", posts[0]["path"].asString()).isObject()) << "the other list still has it";
    EXPECT_GT(all.size(), posts.size());

    // Reading only one list: the other keeps the newest of what it has not given.
    for (size_t sent = 0; sent < Driver::MAX_UNREAD_REQUESTS + 5; ++sent)
        game.network().Send(
            {.url = fmt::format("https://www.rummage.example/page{}", sent)}, [](const HttpResponse&) {});
    Command(game, "requests");
    const Json kept = Command(game, "http")["requests"];
    ASSERT_EQ(kept.size(), Driver::MAX_UNREAD_REQUESTS);
    EXPECT_THAT(kept[0]["url"].asString(), testing::EndsWith("/page5"));
}

TEST(ServerStandIn, AServerValueIsSetByNameFromTheDriver)
{
    // The value itself is checked, not only its name: a lone brace is no JSON, and the driver is
    // not built.
    EXPECT_THROW(Driver({.serverValues = {{"versionManifest", "{"}}}), DriverError);
    Driver game({.serverValues = {{"versionManifest", MANIFEST}}});
    // Asks the server directly, without the game or the transport in between.
    EXPECT_EQ(game.network().server().Handle({"GET", "/kelvara/live/versions.json"}).body, MANIFEST);
    // The rest of the line after the name is the value, and it replaces the one given at the
    // start.
    Command(game, R"(server-value versionManifest {"versions":{}})");
    EXPECT_EQ(game.network().server().Handle({"GET", "/kelvara/live/versions.json"}).body, R"({"versions":{}})");
    EXPECT_EQ(
        RunCommand(game, "server-value leagueRoll 3")["error"], "server-value: there is no server value leagueRoll");
}

} // namespace
} // namespace rummage
