#include "tests/scenarios/standins/StandInsTest.h"

namespace rummage {
namespace {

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
}

TEST(ServerStandIn, AScriptedReplyAnswersItsPathAndIsListedWithItsRequest)
{
    Driver game({.profile = PlayerAtLevel(5)});
    Command(game, R"(reply shop/webshop_init {"status":503,"body":"busy"})");
    game.Home();
    const Json refused = FindListed(Command(game, "requests")["requests"], "path", "shop/webshop_init");
    EXPECT_EQ(refused["reply"], Json::Parse(R"({"status":503,"body":"busy"})"));
    EXPECT_TRUE(refused["body"].isObject());

    // The clock's reply is asked for at every start.
    Command(game, "http");
    Command(game, R"(reply / {"data":{"servertime":"2027-01-01 00:00:00.000000"}})");
    game.Restart();
    game.Home();
    const Json scripted = FindListed(Command(game, "http")["requests"], "url", "time.rummage.example");
    EXPECT_EQ(scripted["reply"]["body"]["data"]["servertime"], "2027-01-01 00:00:00.000000");

    Command(game, "reply /");
    Command(game, "http");
    game.Restart();
    game.Home();
    const Json answered = FindListed(Command(game, "http")["requests"], "url", "time.rummage.example");
    EXPECT_EQ(answered["reply"]["status"], 200);
    EXPECT_THAT(answered["reply"]["body"]["data"]["servertime"].asString(), testing::StartsWith("2026-12-15"));

    EXPECT_EQ(RunCommand(game, "reply shop/webshop_init {")["error"], "reply: { is no JSON");
    EXPECT_EQ(RunCommand(game, R"(reply / {"delay":-1})")["error"], "reply: needs a delay of seconds from 0 to 60");
}

TEST(ServerStandIn, AServerValueIsSetByNameFromTheDriver)
{
    EXPECT_THROW(Driver({.serverValues = {{"versionManifest", "{"}}}), DriverError);
    Driver game({.serverValues = {{"versionManifest", MANIFEST}}});
    EXPECT_EQ(game.network().server().Handle({"GET", "/kelvara/live/versions.json"}).body, MANIFEST);
    Command(game, R"(server-value versionManifest {"versions":{}})");
    EXPECT_EQ(game.network().server().Handle({"GET", "/kelvara/live/versions.json"}).body, R"({"versions":{}})");
    EXPECT_EQ(
        RunCommand(game, "server-value leagueRoll 3")["error"], "server-value: there is no server value leagueRoll");
}

} // namespace
} // namespace rummage
