/*
 * Reports monthly medals to a server and checks the rankings of players and teams, the public
 * profiles that show the same numbers, and the limits on what can be reported. Seasons follow the
 * server's clock, which the tests move through a field of the fixture. Simulated teams are off
 * unless a test turns them on, so the rankings hold only the players it made.
 */
#include "server/areas/teams/TeamArea.h"
#include "tests/server/ServerClient.h"

#include <gmock/gmock.h>

namespace rummage::server {
namespace {

struct LeaderboardsTest : testing::Test {
    LeaderboardsTest() { server.SetValue("teamSimulation", "false"); }

    Client Player(const char* nick)
    {
        Client client(server);
        client.Post("user/init_team_v6", {{"nick", nick}, {"level", 20}});
        return client;
    }

    // Gives back the status only. The default season is the month in which the fixture's clock
    // starts.
    static int Medals(const Client& player, int medals, const char* season = "202603")
    {
        return player.Post("update/trophy_monthly", {{"season", season}, {"medals", medals}}).status;
    }

    // Keeps the order of the rows, so the comparison covers the ranking too.
    static std::vector<std::pair<std::string, int64_t>> Board(const Json& rows, const char* name)
    {
        std::vector<std::pair<std::string, int64_t>> board;
        for (const Json& row : rows.items())
            board.emplace_back(row[name].asString(), row["score"].asLong());
        return board;
    }

    // Declared before the server, whose clock reads it.
    DateTime now{2026, 3, 20, 10};
    GameServer server{{}, [this] { return now; }};
};

TEST_F(LeaderboardsTest, RanksThePlayersAndTeamsOfTheSeasonThatRunsByMedals)
{
    const Client ann = Player("<b>Ann</b>");
    const Client bob = Player("Bob");
    const Client cat = Player("Cat");
    const Json team = ann.Post("team/create_team_v6",
                             {{"team_name", "Diggers"}, {"description", "We dig"}, {"team_type", "open"}, {"badge", 3},
                                 {"required_level", 0}, {"skip", 1},
                                 {"init_teams", Json::Object({{"nick", "<b>Ann</b>"}, {"level", 20}})}})
                          .data["team_id"];
    bob.Post("team/join_team_v5", {{"team_id", team}, {"init_teams", Json::Object({{"nick", "Bob"}, {"level", 20}})}});

    // Set for Bob alone, so that his profile and Cat's can be told apart below.
    bob.Post("update/set_frame", {{"frame", 4}});
    bob.Post("update/season_pass");
    EXPECT_EQ(Medals(ann, 3), 200);
    EXPECT_EQ(Medals(bob, 5), 200);
    EXPECT_EQ(Medals(cat, 7), 200);
    EXPECT_EQ(Medals(cat, 9, "202602"), 400) << "a past season is closed";
    EXPECT_EQ(Medals(cat, -1), 400);

    const Json players = bob.Post("game/leaderboards_v6").data;
    EXPECT_THAT(Board(players, "nick"),
        testing::ElementsAre(testing::Pair("Cat", 7), testing::Pair("Bob", 5), testing::Pair("<b>Ann</b>", 3)));
    // Row 1 is Bob, who joined the team; row 0 is Cat, whose missing team is told as 0.
    EXPECT_EQ(players[size_t{1}]["team_name"], "Diggers");
    EXPECT_EQ(players[size_t{0}]["team_id"], 0);
    // Ann's 3 and Bob's 5; Cat's 7 belong to no team.
    EXPECT_THAT(Board(bob.Post("game/leaderboard_teams_v5").data, "team_name"),
        testing::ElementsAre(testing::Pair("Diggers", 8)));

    const Json profile = cat.Post("user/profile_v6", {{"user_light_id", players[size_t{1}]["user_light_id"]}}).data;
    EXPECT_EQ(profile["trophies"], 5);
    EXPECT_EQ(profile["team_name"], "Diggers");
    EXPECT_EQ(profile["team_badge"], 3);
    EXPECT_EQ(profile["frame"], 4);
    EXPECT_EQ(profile["season_pass"], true);
    EXPECT_EQ(cat.Post("user/profile_v6", {{"user_light_id", players[size_t{0}]["user_light_id"]}}).data["season_pass"],
        false);

    // A season holds at most a win every ten seconds since it began.
    now = DateTime(2026, 3, 1, 0, 1);
    EXPECT_EQ(Medals(cat, 6), 200);
    EXPECT_EQ(Medals(cat, 7), 400);
    now = DateTime(2026, 3, 20, 10);
    // Exactly the limit: 19 days and 10 hours are 1,677,600 seconds, a tenth of which is 167,760.
    EXPECT_EQ(Medals(cat, 167'760), 200);
    EXPECT_EQ(Medals(cat, 1'000'000), 400);
    // A count lower than the one reported before is accepted.
    EXPECT_EQ(Medals(cat, 7), 200);

    // A new month is a new season, in which nobody has won anything yet.
    now = DateTime(2026, 4, 1);
    EXPECT_EQ(bob.Post("game/leaderboards_v6").data.size(), 0u);
    EXPECT_EQ(bob.Post("game/leaderboard_teams_v5").data.size(), 0u);
    // The profile follows the running season too, so Bob's 5 from March no longer show.
    EXPECT_EQ(
        cat.Post("user/profile_v6", {{"user_light_id", players[size_t{1}]["user_light_id"]}}).data["trophies"], 0);
}

TEST_F(LeaderboardsTest, ASimulatedMateHasAPublicProfileInItsTeam)
{
    // Overrides the fixture's setting before the first player asks for teams.
    server.SetValue("teamSimulation", "true");
    const Client ann = Player("Ann");
    const Json list = ann.Post("team/list_v3", {{"offset", 0}, {"limit", 50}, {"algo_stars", 0}, {"lvl", 20}}).data;
    // The first row is read next, so an empty list has to end the test here.
    ASSERT_GE(list.size(), 1u);
    const Json& team = list[size_t{0}];
    const Json members = ann.Post("team/team_read_v6", {{"team_id", team["team_id"]}}).data["members"];
    ASSERT_GE(members.size(), 1u);
    const Json& mate = members[size_t{0}];
    // Ids from this bound up belong to simulated players, so the mate is not a real account.
    ASSERT_GE(mate["uid"].asLong(), teams::FIRST_SIMULATED_ID);

    // A mate's uid serves as the public id, just as a real player's does.
    const Json profile = ann.Post("user/profile_v6", {{"user_light_id", mate["uid"]}}).data;
    EXPECT_EQ(profile["nickname"], mate["nick"]);
    EXPECT_EQ(profile["team_name"], team["team_name"]);
    EXPECT_EQ(profile["trophies"], 0);
    // The badges are a string holding JSON, not an object.
    EXPECT_EQ(profile["badges"], "{}");
}

} // namespace
} // namespace rummage::server
