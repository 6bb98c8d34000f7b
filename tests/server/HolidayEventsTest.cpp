/*
 * Reports level results to a server whose clock stands in December and checks how those of game
 * mode 901 add up for the holiday event. Each accepted result feeds the ranking of players, the
 * ranking of teams and one sum shared by the whole community, which starts from a configured base.
 * The fixture switches simulated teams off and sets that base to 1000, so the expected numbers
 * come from the tests' own reports alone.
 */
#include "tests/server/ServerClient.h"

#include <gmock/gmock.h>

namespace rummage::server {
namespace {

// The server is built before the constructor's body, which then sets its values before any player
// exists.
struct HolidayEventsTest : testing::Test {
    HolidayEventsTest()
    {
        server.SetValue("teamSimulation", "false");
        server.SetValue("holidayItemsBase", "1000");
    }

    // Registers the nick as well, under which the rankings list the player.
    Client Player(const char* nick)
    {
        Client client(server);
        client.Post("user/init_team_v6", {{"nick", nick}, {"level", 20}});
        return client;
    }

    // Reports level 7 with `stars`, which in mode 901 are the community items collected. Without
    // an `id` the member is left out, and the server can't recognise a repeat.
    static int Result(const Client& player, int mode, int stars, const char* id = nullptr)
    {
        const Json result = Json::Object({{"level", 7}, {"score", 1}, {"stars", stars}, {"first_try", 0}});
        const Json levels = Json::Object({{"7", result}});
        if (!id)
            return player.Post("user/senddata_v6", {{"gamemode", mode}, {"levels", levels}}).status;
        return player.Post("user/senddata_v6", {{"gamemode", mode}, {"levels", levels}, {"result_id", id}}).status;
    }

    // The sum of the whole community, so it doesn't matter which player asks.
    int64_t Sum(const Client& player) const
    {
        return player.Post("game/leaderboards_holiday_sum").data["holiday_items_sum"].asLong();
    }

    // Keeps the order of the rows, so that comparing the result also checks the ranking.
    static std::vector<std::pair<std::string, int64_t>> Board(const Json& rows, const char* name, const char* score)
    {
        std::vector<std::pair<std::string, int64_t>> board;
        for (const Json& row : rows.items())
            board.emplace_back(row[name].asString(), row[score].asLong());
        return board;
    }

    GameServer server{{}, [] { return DateTime(2026, 12, 20, 10); }};
};

TEST_F(HolidayEventsTest, CountsTheCommunityItemsOfEachResultIntoTheRankingsAndTheSum)
{
    // The markup in the nick must come back unchanged in the ranking.
    const Client ann = Player("<b>Ann</b>");
    const Client bob = Player("Bob");
    const Json team = ann.Post("team/create_team_v6",
                             {{"team_name", "Elves"}, {"description", "Ho"}, {"team_type", "open"}, {"badge", 2},
                                 {"required_level", 0}, {"skip", 1},
                                 {"init_teams", Json::Object({{"nick", "<b>Ann</b>"}, {"level", 20}})}})
                          .data["team_id"];
    bob.Post("team/join_team_v5", {{"team_id", team}, {"init_teams", Json::Object({{"nick", "Bob"}, {"level", 20}})}});
    // Cat joins no team, so her items must be missing from the team ranking.
    const Client cat = Player("Cat");

    EXPECT_EQ(Result(ann, 901, 3), 200);
    EXPECT_EQ(Result(ann, 901, 2), 200);
    EXPECT_EQ(Result(bob, 901, 4), 200);
    EXPECT_EQ(Result(cat, 901, 1000), 200) << "more than a board holds counts as a full board";
    EXPECT_EQ(Result(cat, 0, 9), 200) << "a level's stars are no community items";
    EXPECT_EQ(Result(bob, 901, -5), 400);

    // The base, 3 + 2 from Ann, 4 from Bob, and 100 for Cat, whose 1000 are cut to a full board.
    // The mode 0 result and the refused -5 add nothing.
    EXPECT_EQ(cat.Post("game/leaderboards_holiday_sum").data["holiday_items_sum"], 1000 + 5 + 4 + 100);
    EXPECT_EQ(cat.Post("user/appopen_v6", {{"holiday_event", 1}}).data["holiday_items_sum"], 1109);

    // Both scopes list the same players here; 2 is no valid scope.
    for (int geo : {0, 1}) {
        const Json players = bob.Post("game/leaderboards_holiday", {{"geo", geo}}).data;
        EXPECT_THAT(Board(players, "nick", "score"),
            testing::ElementsAre(testing::Pair("Cat", 100), testing::Pair("<b>Ann</b>", 5), testing::Pair("Bob", 4)));
        EXPECT_EQ(players[size_t{1}]["team_name"], "Elves");
    }
    EXPECT_EQ(bob.Post("game/leaderboards_holiday", {{"geo", 2}}).status, 400);
    // Ann's 5 and Bob's 4.
    EXPECT_THAT(Board(bob.Post("game/leaderboards_holiday_teams").data, "team_name", "team_score"),
        testing::ElementsAre(testing::Pair("Elves", 9)));
}

TEST_F(HolidayEventsTest, AResultRetriedUnderItsIdIsCountedOnceForItsAccount)
{
    const Client ann = Player("Ann");
    const Client bob = Player("Bob");
    // The sums build on one another, so the order counts. The repeated a1 leaves 1003, and a2
    // makes 1005. Bob's a1 still adds 4, as an id belongs to its account. The two results without
    // an id both count, giving 1010 and 1011.
    const struct {
        const Client& player;
        int stars;
        const char* id;
        int64_t sum;
    } cases[] = {{ann, 3, "a1", 1003}, {ann, 3, "a1", 1003}, {ann, 2, "a2", 1005}, {bob, 4, "a1", 1009},
        {bob, 4, "a1", 1009}, {ann, 1, nullptr, 1010}, {ann, 1, nullptr, 1011}};
    for (const auto& [player, stars, id, sum] : cases) {
        SCOPED_TRACE(id ? id : "no id");
        EXPECT_EQ(Result(player, 901, stars, id), 200);
        EXPECT_EQ(Sum(ann), sum);
    }
    EXPECT_EQ(Result(ann, 901, -1, "a3"), 400);
    // Had the refused report used up a3, this would pass for a repeat and the sum would stay 1011
    // instead of reaching 1017.
    EXPECT_EQ(Result(ann, 901, 6, "a3"), 200) << "a refused result takes no id";
    EXPECT_EQ(Sum(ann), 1017);
}

TEST_F(HolidayEventsTest, OnlyAPlayerWithATokenMayReportOrRead)
{
    const Client ann = Player("Ann");
    const std::string body = R"({"token": "nobody", "gamemode": 901, "levels": {"1": {"stars": 5}}})";
    EXPECT_NE(PostText(server, "user/senddata_v6", body).status, Status::OK);
    EXPECT_NE(PostText(server, "game/leaderboards_holiday_sum", R"({"token": "nobody"})").status, Status::OK);
    // Still the bare base: the 5 stars sent with the unknown token were not counted.
    EXPECT_EQ(ann.Post("game/leaderboards_holiday_sum").data["holiday_items_sum"], 1000);
}

} // namespace
} // namespace rummage::server
