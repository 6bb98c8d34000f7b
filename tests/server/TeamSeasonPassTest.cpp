/*
 * Plays purchases of the season pass by members of a team against a server in the same process.
 * Each test founds a team and lets others join it, marks a purchase, finds the gift that it left
 * in the team's chat and claims it by its req_id. The fixture holds the server and the clock that
 * it reads, and the clients share that one server, so the order of the posts decides what each of
 * them sees.
 */
#include "tests/server/ServerClient.h"

#include <gmock/gmock.h>

namespace rummage::server {
namespace {

struct TeamSeasonPassTest : testing::Test {
    // Simulated mates are turned off, so that a team holds just the players of the test and the
    // counts below come out exact.
    TeamSeasonPassTest() { server.SetValue("teamSimulation", "false"); }

    // Without a team the player founds one; with a team_id the player joins that team.
    Client Member(const char* nick, const Json& team = {})
    {
        Client client(server);
        client.Post("user/init_team_v6", {{"nick", nick}, {"level", 20}});
        const Json identity = Json::Object({{"nick", nick}, {"level", 20}, {"skip", 1}});
        if (team.isNull()) {
            client.Post("team/create_team_v6",
                {{"team_name", "Gilded Heap"}, {"description", "We dig"}, {"team_type", "open"}, {"badge", 3},
                    {"required_level", 0}, {"skip", 1}, {"init_teams", identity}});
        } else {
            client.Post("team/join_team_v5", {{"team_id", team}, {"init_teams", identity}});
        }
        return client;
    }

    static std::vector<Json> Gifts(const Client& member)
    {
        std::vector<Json> gifts;
        const Json chat = member.Post("team/chat/read_v6", {{"last_updated_greater", 0}, {"limit", 100}}).data;
        for (const Json& entry : chat.items()) {
            if (entry["msg_type"] == "season_pass")
                gifts.push_back(entry);
        }
        return gifts;
    }

    // Declared before the server, whose clock reads it through `this`, so that it has its value
    // before the server is built.
    DateTime now{2026, 12, 16, 10};
    GameServer server{{}, [this] { return now; }};
};

TEST_F(TeamSeasonPassTest, APurchaseGildsTheOwnerAndLeavesOneGiftThatEachMateClaimsOnce)
{
    Client ann = Member("Ann");
    const Json team = ann.AppOpen()["teams"]["team_id"];
    Client bob = Member("Bob", team), carl = Member("Carl", team);
    EXPECT_FALSE(bob.AppOpen()["teams"]["season_pass"].asBool());

    EXPECT_EQ(bob.Post("update/season_pass").status, 202);
    EXPECT_EQ(bob.Post("update/season_pass").status, 202) << "a repeat is accepted and posts nothing";
    EXPECT_TRUE(bob.AppOpen()["teams"]["season_pass"].asBool());
    EXPECT_FALSE(ann.AppOpen()["teams"]["season_pass"].asBool());

    const std::vector<Json> gifts = Gifts(ann);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_TRUE(gifts[0]["season_pass"].asBool()) << "the row of its owner";
    // Three members less the buyer: Ann and Carl may each claim once.
    EXPECT_EQ(gifts[0]["msg_content"]["desired"].asInt(), 2);
    const Json gift = gifts[0]["req_id"];

    const Json members = ann.Post("team/team_read_v6", {{"team_id", team}}).data["members"];
    for (const Json& member : members.items())
        EXPECT_EQ(member["season_pass"].asBool(), member["nick"] == "Bob") << member["nick"].asString();

    EXPECT_EQ(ann.Post("update/season_pass_claim", {{"req_id", gift}}).status, 202);
    EXPECT_EQ(ann.Post("update/season_pass_claim", {{"req_id", gift}}).status, 202) << "a repeat, taken once";
    EXPECT_EQ(bob.Post("update/season_pass_claim", {{"req_id", gift}}).status, 403) << "not its own gift";
    EXPECT_EQ(carl.Post("update/season_pass_claim", {{"req_id", gift}}).status, 202);
}

TEST_F(TeamSeasonPassTest, APurchaseMarkedAfterItsOwnerLeftLeavesItsGiftInTheTeamOfThePurchase)
{
    Client ann = Member("Ann");
    const Json team = ann.AppOpen()["teams"]["team_id"];
    Client bob = Member("Bob", team);
    EXPECT_EQ(bob.Post("team/leave_team").status, 200);
    // Bob is in no team by now, so the request has to name the one that the purchase was made in.
    EXPECT_EQ(bob.Post("update/season_pass", {{"team_id", team}}).status, 202);
    EXPECT_EQ(bob.Post("update/season_pass", {{"team_id", team}}).status, 202);
    const std::vector<Json> gifts = Gifts(ann);
    ASSERT_EQ(gifts.size(), 1u);
    // Ann alone is left in the team, so the gift is for one. The second post of the purchase has
    // added no other gift.
    EXPECT_EQ(gifts[0]["msg_content"]["desired"].asInt(), 1);
    EXPECT_EQ(ann.Post("update/season_pass_claim", {{"req_id", gifts[0]["req_id"]}}).status, 202);
}

} // namespace
} // namespace rummage::server
