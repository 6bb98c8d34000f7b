#include "tests/server/ServerClient.h"

#include <gmock/gmock.h>

namespace rummage::server {
namespace {

constexpr int TEAM_CHEST_MODE = 900;

struct TeamChestTest : testing::Test {
    TeamChestTest() { server.SetValue("teamSimulation", "false"); }

    Client Member(const char* nick, const Json& team = {})
    {
        Client client(server);
        client.Post("user/init_team_v6", {{"nick", nick}, {"level", 30}});
        const Json identity = Json::Object({{"nick", nick}, {"level", 30}, {"skip", 1}});
        if (team.isNull()) {
            client.Post("team/create_team_v6",
                {{"team_name", "Key Keepers"}, {"description", "We dig"}, {"team_type", "open"}, {"badge", 3},
                    {"required_level", 0}, {"skip", 1}, {"init_teams", identity}});
        } else {
            client.Post("team/join_team_v5", {{"team_id", team}, {"init_teams", identity}});
        }
        return client;
    }

    static void SendKeys(const Client& member, int keys, int mode = TEAM_CHEST_MODE, const Json& team = {})
    {
        const Json result
            = Json::Object({{"level", 31}, {"score", 0}, {"stars", keys}, {"highest_lvl", 1}, {"first_try", 0}});
        member.Post("user/senddata_v6",
            {{"lastsync", "Z"}, {"totallevel", 1}, {"gamemode", mode}, {"is_chest", mode != 0},
                {"levels", Json::Object({{"30", result}})}, {"team_id", team}});
    }

    static int KeysOf(const Json& chest, std::string_view nick)
    {
        for (const Json& member : chest["members"].items()) {
            if (member["nick"] == nick)
                return member["keys"].asInt();
        }
        return -1;
    }

    /// A Wednesday; its window runs from Monday the 14th to Monday the 21st.
    DateTime now{2026, 12, 16, 10};
    GameServer server{{}, [this] { return now; }};
};

TEST_F(TeamChestTest, KeysOfChestResultsAndOfClaimedNotesAddUpInTheWeeksWindow)
{
    Client ann = Member("Ann");
    const Json team = ann.AppOpen()["teams"]["team_id"];
    Client bob = Member("Bob", team);

    SendKeys(ann, 4);
    SendKeys(ann, 3);
    SendKeys(bob, 9, 0);
    Reply status = bob.Post("team/chest/status_v6");
    ASSERT_EQ(status.status, 200);
    EXPECT_EQ(status.data["chest_collected"].asInt(), 7) << "a plain victory's stars are no keys";
    EXPECT_EQ(KeysOf(status.data, "Ann"), 7);
    EXPECT_EQ(KeysOf(status.data, "Bob"), 0) << "every member is listed";
    EXPECT_EQ(status.data["start_time"].asLong(), DateTime(2026, 12, 14).unixMilliseconds());
    EXPECT_EQ(status.data["end_time"].asLong(), DateTime(2026, 12, 21).unixMilliseconds());
    EXPECT_GT(status.data["chest_goal"].asInt(), 0);

    // Ann's note of the day's missions gives Bob one key, once.
    ann.Post(
        "team/chat/post_action_v6", {{"desired", 1}, {"ttl", "2026-12-17 00:00:00"}, {"metadata", Json::Object()}});
    const Json chat = bob.Post("team/chat/read_v6", {{"last_updated_greater", 0}, {"limit", 100}}).data;
    Json note;
    for (const Json& entry : chat.items()) {
        if (entry["msg_type"] == "claimed_object")
            note = entry["req_id"];
    }
    ASSERT_FALSE(note.isNull());
    EXPECT_EQ(ann.Post("team/chat/claim_action", {{"req_id", note}}).status, 403) << "not the owner's own key";
    EXPECT_EQ(bob.Post("team/chat/claim_action", {{"req_id", note}}).status, 202);
    EXPECT_EQ(bob.Post("team/chat/claim_action", {{"req_id", note}}).status, 202) << "a repeat is taken";
    EXPECT_EQ(KeysOf(bob.Post("team/chest/status_v6").data, "Bob"), 1) << "and counted once";
    // Each note gives every mate a key, so a member announces the day's missions once, and a note lives a day at most.
    const auto postNote = [&](const char* ttl) {
        return ann.Post("team/chat/post_action_v6", {{"desired", 1}, {"ttl", ttl}, {"metadata", Json::Object()}})
            .status;
    };
    EXPECT_EQ(postNote("2026-12-17 00:00:00"), 403) << "a second note the same day";
    now = DateTime(2026, 12, 17, 9);
    EXPECT_EQ(postNote("2027-12-18 00:00:00"), 400) << "a note that would outlive its day";
    EXPECT_EQ(postNote("2026-12-18 00:00:00"), 202) << "the next day's";

    // A new week begins empty, and the one that ended is read by its end.
    now = DateTime(2026, 12, 21, 0, 0, 1);
    EXPECT_EQ(ann.Post("team/chest/status_v6").data["chest_collected"].asInt(), 0);
    Reply history = ann.Post("team/chest/history_v6", {{"end_time", DateTime(2026, 12, 21).unixMilliseconds()}});
    ASSERT_EQ(history.status, 200);
    EXPECT_EQ(history.data["chest_collected"].asInt(), 8);
    EXPECT_EQ(KeysOf(history.data, "Ann"), 7);
}

// A note holds a key for each mate that the team had when it was posted: one who joins later would take a mate's.
TEST_F(TeamChestTest, ANotesKeysAreForTheMatesOfItsDay)
{
    Client ann = Member("Ann");
    const Json team = ann.AppOpen()["teams"]["team_id"];
    Client bob = Member("Bob", team);
    ann.Post(
        "team/chat/post_action_v6", {{"desired", 1}, {"ttl", "2026-12-17 00:00:00"}, {"metadata", Json::Object()}});
    now = now.AddHours(1);
    Client cara = Member("Cara", team);

    const Json chat = cara.Post("team/chat/read_v6", {{"last_updated_greater", 0}, {"limit", 100}}).data;
    Json note;
    for (const Json& entry : chat.items()) {
        if (entry["msg_type"] == "claimed_object")
            note = entry;
    }
    ASSERT_FALSE(note.isNull());
    EXPECT_FALSE(note["msg_content"]["can_response"].asBool());
    EXPECT_EQ(cara.Post("team/chat/claim_action", {{"req_id", note["req_id"]}}).status, 403);
    EXPECT_EQ(bob.Post("team/chat/claim_action", {{"req_id", note["req_id"]}}).status, 202);
    EXPECT_EQ(KeysOf(ann.Post("team/chest/status_v6").data, "Cara"), 0);
}

// A game sends a result until it is taken, so one that arrives after its player left still counts for the team that
// it names, when the player left that team this week; nobody else adds to a team by naming it.
TEST_F(TeamChestTest, AResultThatArrivesAfterItsPlayerLeftCountsForItsTeam)
{
    Client ann = Member("Ann");
    const Json team = ann.AppOpen()["teams"]["team_id"];
    Client bob = Member("Bob", team);
    Client zed = Member("Zed");
    EXPECT_EQ(bob.Post("team/leave_team").status, 200);

    SendKeys(bob, 4, TEAM_CHEST_MODE, team);
    SendKeys(zed, 5, TEAM_CHEST_MODE, team);
    const Json chest = ann.Post("team/chest/status_v6").data;
    EXPECT_EQ(chest["chest_collected"].asInt(), 4);
    EXPECT_EQ(KeysOf(chest, "Bob"), 4);

    now = DateTime(2026, 12, 22, 10);
    SendKeys(bob, 6, TEAM_CHEST_MODE, team);
    EXPECT_EQ(ann.Post("team/chest/status_v6").data["chest_collected"].asInt(), 0) << "left before this week";
}

TEST_F(TeamChestTest, OnlyMembersReadAChestAndOnlyOfAWindowThatHasEnded)
{
    Client ann = Member("Ann");
    Client stranger(server);
    stranger.Post("user/init_team_v6", {{"nick", "Zed"}, {"level", 30}});
    EXPECT_EQ(stranger.Post("team/chest/status_v6").status, 466);
    SendKeys(stranger, 5);
    EXPECT_EQ(ann.Post("team/chest/status_v6").data["chest_collected"].asInt(), 0) << "keys of no team go nowhere";

    SendKeys(ann, 2);
    const int64_t thisEnd = DateTime(2026, 12, 21).unixMilliseconds();
    const int64_t lastEnd = DateTime(2026, 12, 14).unixMilliseconds();
    EXPECT_EQ(ann.Post("team/chest/history_v6", {{"end_time", thisEnd}}).status, 469) << "still running";
    EXPECT_EQ(ann.Post("team/chest/history_v6", {{"end_time", lastEnd}}).status, 469) << "no keys then";
    EXPECT_EQ(ann.Post("team/chest/history_v6", {{"end_time", thisEnd - 3600000}}).status, 469) << "no window's end";

    server.SetValue("teamChest", "false");
    EXPECT_EQ(ann.Post("team/chest/status_v6").status, 469);
    // Read as the JSON that it is, whatever space a command line left around it.
    server.SetValue("teamChest", " true\n");
    EXPECT_EQ(ann.Post("team/chest/status_v6").status, 200);
}

} // namespace
} // namespace rummage::server
