/*
 * Plays the teams of the game against a server in the same process: founding and joining, requests
 * to private teams, chat, lives, sale gifts, the weekly leagues and simulated mates. The fixture
 * owns the server and the clock that it reads, so a test moves time by setting `now` and sees the
 * effect with its next request. The helpers make players, teams and joins and read the chat, and
 * most tests then follow the req_id of a chat entry or a request from one player to another. State
 * builds up in the server through a test, so the order of the requests matters.
 */
#include "tests/server/ServerClient.h"

#include <gmock/gmock.h>

namespace rummage::server {
namespace {

Json Identity(const char* nick, int level = 20)
{
    return Json::Object({{"nick", nick}, {"level", level}, {"skip", 1}});
}

struct TeamsTest : testing::Test {
    // Simulated mates would change the counts of members, gifts and lives, so they are off by
    // default; the tests about them turn them on before their first player.
    TeamsTest() { server.SetValue("teamSimulation", "false"); }

    /// A player with a team identity and a level.
    Client Player(const char* nick, int level = 20)
    {
        Client client(server);
        client.Post("user/init_team_v6", {{"nick", nick}, {"level", level}});
        return client;
    }

    // The answer's data holds the new team's team_id, which the tests pass on to Join.
    static Reply Create(const Client& owner, const char* name, const char* type = "open", int requiredLevel = 0)
    {
        return owner.Post("team/create_team_v6",
            {{"team_name", name}, {"description", "We dig"}, {"team_type", type}, {"badge", 3},
                {"required_level", requiredLevel}, {"skip", 1}, {"init_teams", Identity("Owner")}});
    }
    // The identity sent along replaces the nick given to Player, so a player who joins this way
    // appears to others as "Joiner". For a closed team this leaves a request and no membership.
    static Reply Join(const Client& player, Json team)
    {
        return player.Post("team/join_team_v5", {{"team_id", team}, {"init_teams", Identity("Joiner")}});
    }
    static Json Chat(const Client& member)
    {
        return member.Post("team/chat/read_v6", {{"last_updated_greater", 0}, {"limit", 100}}).data;
    }
    /// The req_id of the newest entry of that type in the member's chat.
    static Json Newest(const Client& member, std::string_view type)
    {
        // The chat is read newest first, so the first match is the newest. The result is null when
        // none of the entries read has that type.
        Json chat = Chat(member);
        for (const Json& entry : chat.items()) {
            if (entry["msg_type"] == type)
                return entry["req_id"];
        }
        return {};
    }

    // Has to stand before the server, whose clock reads it through `this`. Dates in the tests are
    // reckoned from this moment, in the week of Monday the 2nd to Monday the 9th.
    DateTime now{2026, 3, 4, 10}; // a Wednesday
    GameServer server{{}, [this] { return now; }};
};

TEST_F(TeamsTest, RefusesWhatIsNotTheCallersToDo)
{
    Client ann = Player("Ann"), bob = Player("Bob"), carl = Player("Carl"), dave = Player("Dave", 3);
    Json open = Create(ann, "Open Heap").data["team_id"];
    Json closed = Create(bob, "Closed Attic", "closed").data["team_id"];
    // Eve's client is a temporary, but her team lives on in the server. Its required level of 50
    // keeps out Carl, who is at level 20.
    Json high = Create(Player("Eve"), "High Level", "open", 50).data["team_id"];
    Join(dave, open);
    // The team is closed, so Carl now has a request waiting and is still in no team. The table
    // uses him as the outsider.
    Join(carl, closed);
    Json request = carl.Post("user/join_pending_v5").data[0]["req_id"];
    // This ask stays open for the table: Ann may not give to it herself, Bob of another team does
    // not find it, and her second ask is refused.
    ann.Post("team/chat/askfor_v6", {{"desired", 5}, {"metadata", Json::Object({{"id", "gift"}})}});
    Json ask = Newest(ann, "askfor");
    ann.Post("team/chat/post_text_v6", {{"msg_content", "hello"}, {"skip", 1}});
    Json message = Newest(ann, "chat_text");

    // Each row is one request that must be refused. In these rows 466 answers a caller who is in
    // no team, 404 a thing that the caller's team does not have, 403 a thing that is there but not
    // the caller's to do, 230 a text that is not accepted and 400 a value out of range. Carl's
    // repeated request to the closed team gets 243.
    const struct {
        const Client& caller;
        const char* path;
        Json body;
        int status;
    } cases[] = {
        {carl, "team/team_read_v6", Json::Object({{"team_id", 0}}), 466},
        {carl, "team/chat/read_v6", Json::Object({{"last_updated_greater", 0}, {"limit", 100}}), 466},
        {carl, "team/chat/post_text_v6", Json::Object({{"msg_content", "hi"}, {"skip", 1}}), 466},
        {carl, "team/chat/give", Json::Object({{"req_id", ask}}), 466},
        {carl, "team/leave_team", Json::Object(), 466},
        {carl, "team/kick", Json::Object({{"uid", 1}}), 466},
        {dave, "team/update_team",
            Json::Object({{"description", "mine now"}, {"badge", 1}, {"team_type", "closed"}, {"required_level", 0},
                {"skip", 1}}),
            403},
        {dave, "team/kick", Json::Object({{"uid", ann.AppOpen()["teams"]["user_light_id"]}}), 403},
        {ann, "team/kick", Json::Object({{"uid", ann.AppOpen()["teams"]["user_light_id"]}}), 403},
        {ann, "team/kick", Json::Object({{"uid", bob.AppOpen()["teams"]["user_light_id"]}}), 404},
        {dave, "team/join_pending_v6", Json::Object(), 403},
        {ann, "team/join_approve_v5", Json::Object({{"req_id", request}}), 404},
        {ann, "team/join_decline_v5", Json::Object({{"req_id", request}}), 404},
        {carl, "team/join_team_v5", Json::Object({{"team_id", closed}, {"init_teams", Identity("Carl")}}), 243},
        {carl, "team/join_team_v5", Json::Object({{"team_id", high}, {"init_teams", Identity("Carl")}}), 403},
        {ann, "team/join_team_v5", Json::Object({{"team_id", 999}, {"init_teams", Identity("Ann")}}), 404},
        {ann, "team/chat/give", Json::Object({{"req_id", ask}}), 403},
        {bob, "team/chat/give", Json::Object({{"req_id", ask}}), 404},
        {ann, "team/chat/askfor_v6", Json::Object({{"desired", 5}, {"metadata", Json::Object()}}), 403},
        {dave, "team/chat/askfor_v6", Json::Object({{"desired", 11}, {"metadata", Json::Object()}}), 400},
        {dave, "team/chat/claim_sale", Json::Object({{"req_id", ask}}), 404},
        {bob, "team/chat/report_abuse", Json::Object({{"req_id", message}}), 404},
        {dave, "team/create_team_v6", Json::Object(), 403},
        {carl, "team/create_team_v6",
            Json::Object({{"team_name", "abc"}, {"description", ""}, {"team_type", "open"}, {"badge", 1},
                {"required_level", 0}, {"init_teams", Identity("Carl")}}),
            231},
        {dave, "team/chat/post_text_v6", Json::Object({{"msg_content", "a\x01z"}, {"skip", 1}}), 230},
        {dave, "team/chat/post_text_v6", Json::Object({{"msg_content", "   "}, {"skip", 1}}), 230},
        {dave, "team/chat/post_text_v6", Json::Object({{"msg_content", "what the FUCK"}, {"skip", 1}}), 230},
        {dave, "team/chat/post_text_v6", Json::Object({{"msg_content", std::string(201, 'a')}, {"skip", 1}}), 230},
        {ann, "team/update_team",
            Json::Object({{"description", std::string(197, 'a')}, {"badge", 1}, {"team_type", "open"},
                {"required_level", 0}, {"skip", 1}}),
            230},
        {ann, "team/update_team",
            Json::Object({{"description", "x"}, {"badge", 1}, {"team_type", "secret"}, {"required_level", 0}}), 400},
        {ann, "team/update_team",
            Json::Object({{"description", "x"}, {"badge", 111}, {"team_type", "open"}, {"required_level", 0}}), 400},
    };
    for (const auto& [caller, path, body, status] : cases) {
        // The token goes into a copy, so that a failure prints the body as the table gives it.
        // PostText is called directly because Client::Post takes a braced list and not a finished
        // Json.
        Json members = body;
        Response response = PostText(server, path, members.Set("token", caller.token).Dump());
        EXPECT_EQ(response.status, status) << path << " " << body.Dump();
    }

    Client frank = Player("Frank");
    // The last name is split in two literals because a hex escape takes every hex digit after it:
    // "\x7fcd" would be read as one character and not as \x7f followed by "cd".
    for (const char* name : {"Bad\tName", "Shithead Club",
             "Ab\x7f"
             "cd"})
        EXPECT_EQ(Create(frank, name).status, 231) << name;
}

TEST_F(TeamsTest, TextsAreStoredAndReturnedAsGiven)
{
    Client ann = Player("Ann");
    // The name carries markup, a quote and a letter outside ASCII, and the message a colour tag
    // and a piece of SQL. Both must come back unchanged, neither run nor escaped.
    const std::string name = "<b>Añn's</b>", words = "[color=red]'); DROP TABLE teams; --";
    Json team = Create(ann, name.c_str()).data["team_id"];
    ann.Post("team/chat/post_text_v6", {{"msg_content", words}, {"skip", 1}});

    // A team_id of 0 asks for the caller's own team.
    EXPECT_EQ(ann.Post("team/team_read_v6", {{"team_id", 0}}).data["team_name"], name);
    EXPECT_EQ(Chat(ann)[0]["msg_content"], words);
    // In an SQL LIKE pattern a bare "%" matches everything. It is looked for as a plain character
    // here, and no team has it in its name.
    EXPECT_EQ(ann.Post("team/search_v5", {{"search_term", "%"}, {"offset", 0}, {"limit", 50}}).data.size(), 0u);
    // The term is a part from the middle of the name, with the quote and the non-ASCII letter in
    // it.
    EXPECT_EQ(
        ann.Post("team/search_v5", {{"search_term", "ñn'"}, {"offset", 0}, {"limit", 50}}).data[0]["team_id"], team);
}

TEST_F(TeamsTest, AnAskTakesOneLifeFromEachMateUpToItsDesireAndTheLivesWaitUntilAcknowledged)
{
    Client ann = Player("Ann");
    Json team = Create(ann, "Heap Club").data["team_id"];
    std::vector<Client> mates = {Player("Bob"), Player("Carl"), Player("Dave")};
    for (const Client& mate : mates)
        Join(mate, team);

    // Two lives are wanted and there are three mates, so the third to give finds the ask full.
    EXPECT_EQ(
        ann.Post("team/chat/askfor_v6", {{"desired", 2}, {"metadata", Json::Object({{"id", "gift"}})}}).status, 202);
    Json ask = Newest(ann, "askfor");
    EXPECT_TRUE(Chat(mates[0])[0]["msg_content"]["can_response"].asBool());
    EXPECT_EQ(mates[0].Post("team/chat/give", {{"req_id", ask}}).status, 202);
    EXPECT_FALSE(Chat(mates[0])[0]["msg_content"]["can_response"].asBool());
    EXPECT_EQ(mates[1].Post("team/chat/give", {{"req_id", ask}}).status, 202);
    EXPECT_EQ(mates[2].Post("team/chat/give", {{"req_id", ask}}).status, 403) << "the ask is full";
    // A give whose answer was lost is sent again, and taken without giving a second life, even from a full ask.
    EXPECT_EQ(mates[0].Post("team/chat/give", {{"req_id", ask}}).status, 202);
    EXPECT_TRUE(Newest(ann, "askfor").isNull()) << "a full ask is no longer read";

    Json lives = ann.Post("user/storage_read_only_corv").data;
    // Two lives wait although three gives were accepted, since Bob's second was a repeat.
    ASSERT_EQ(lives.size(), 2u);
    EXPECT_EQ(lives[0]["nick"], "Joiner");
    // Each life carries the metadata of the ask that it answers.
    EXPECT_EQ(lives[0]["metadata"]["id"], "gift");
    // One request acknowledges several lives, with their ids joined by a comma, such as "4,5".
    std::string ids = fmt::format("{},{}", lives[0]["resp_id"].asInt(), lives[1]["resp_id"].asInt());
    EXPECT_EQ(mates[0].Post("user/storage_accept", {{"resp_id", ids}}).data.size(), 0u) << "not the mate's";
    // Reading does not use the lives up, and Bob's attempt to accept them took none away: both
    // still wait for Ann.
    EXPECT_EQ(ann.Post("user/storage_read_only_corv").data.size(), 2u);
    EXPECT_EQ(ann.Post("user/storage_accept", {{"resp_id", ids}}).status, 202);
    EXPECT_EQ(ann.Post("user/storage_read_only_corv").data.size(), 0u);

    Json teams = ann.AppOpen()["teams"];
    EXPECT_EQ(teams["team_id"], team);
    EXPECT_EQ(teams["helps_received"], 2);
    // Bob sent his give twice, and it counts as one help.
    EXPECT_EQ(mates[0].AppOpen()["teams"]["helps_sent"], 1);
}

TEST_F(TeamsTest, ASaleGiftHoldsItsOffersMinutesAndIsClaimedOnceByEachMateWithinTwoDays)
{
    Client ann = Player("Ann"), bob = Player("Bob"), carl = Player("Carl"), dave = Player("Dave");
    Json team = Create(ann, "Heap Club").data["team_id"];
    Join(bob, team);
    Join(carl, team);
    // The period began 23 hours before the fixture's clock. The 9 in "desired" is sent to show
    // that the server works out its own number.
    const auto post = [&](int offer, int minutes) {
        return ann.Post("team/chat/post_sale_v6",
            {{"metadata", Json::Object({{"offer_type", offer}, {"unlimited_lives_amount", minutes}})}, {"desired", 9},
                {"period_start", "2026-03-03 11:00:00"}});
    };
    EXPECT_EQ(post(3, 15).status, 400) << "no such offer";
    EXPECT_EQ(post(1, 100000).status, 202);
    Json gift = Chat(bob)[0];
    EXPECT_EQ(gift["msg_content"]["metadata"]["unlimited_lives_amount"], 30) << "the offer's, whatever was sent";
    // Ann, Bob and Carl are in the team, which leaves two besides the buyer, whatever the 9 in the
    // request says.
    EXPECT_EQ(gift["msg_content"]["desired"], 2) << "one for each other member";
    Json reqId = gift["req_id"];

    Join(dave, team);
    // Takes reqId by reference, so each later assignment to it changes which gift the next claim
    // is for.
    const auto claim = [&](const Client& member) {
        return member.Post("team/chat/claim_sale", {{"req_id", reqId}}).status;
    };
    EXPECT_EQ(claim(ann), 403) << "never by its buyer";
    EXPECT_EQ(claim(bob), 202);
    EXPECT_EQ(claim(bob), 202) << "a repeat is taken";
    // Kept in a variable of its own because the iterator found below points into it.
    const Json chat = Chat(bob);
    // Dave has joined since the gift was posted and his joining stands above it in the chat, so
    // the gift is looked up by its id and not taken as the first entry.
    const auto sale = std::ranges::find_if(chat.items(), [&](const Json& entry) { return entry["req_id"] == reqId; });
    ASSERT_NE(sale, chat.items().end());
    EXPECT_FALSE((*sale)["msg_content"]["can_response"].asBool());
    EXPECT_EQ((*sale)["msg_content"]["received"], 1) << "and counted once";

    post(0, 15);
    reqId = Newest(carl, "team_sale");
    // Moves to exactly 48 hours after the post, which is already too late.
    now = now.AddHours(48);
    EXPECT_EQ(claim(carl), 403) << "48 hours on";

    // Offers 1 and 0 of this period are used up, and posting one again would count as a repeat, so
    // the third offer makes the fresh gift. It is now Friday, still in the week of the period.
    post(2, 60);
    reqId = Newest(carl, "team_sale");
    EXPECT_EQ(claim(bob), 202);
    EXPECT_EQ(claim(carl), 202);
    // Dave was in the team when this gift was posted, so he may claim it, and with Bob and Carl he
    // makes up its three. Eve joins after the post and gets nothing.
    EXPECT_EQ(claim(dave), 202);
    Client eve = Player("Eve");
    Join(eve, team);
    EXPECT_EQ(claim(eve), 403) << "by at most the team's other members when it was posted";
}

TEST_F(TeamsTest, AMemberPostsEachOffersGiftOnceInASalePeriodThatMayBeRunning)
{
    Client ann = Player("Ann"), bob = Player("Bob");
    Json team = Create(ann, "Heap Club").data["team_id"];
    Join(bob, team);
    // The start is passed as a Json so that a row can also send null.
    const auto post = [&](const Client& buyer, int offer, Json periodStart) {
        return buyer
            .Post("team/chat/post_sale_v6",
                {{"metadata", Json::Object({{"offer_type", offer}, {"unlimited_lives_amount", 15}})}, {"desired", 1},
                    {"period_start", periodStart}})
            .status;
    };
    // It is Wednesday at 10:00: the period that began yesterday at 11:00 may still run.
    const struct {
        const Client& buyer;
        int offer;
        Json periodStart;
        int status;
        const char* why;
    } cases[] = {
        {ann, 0, "2026-03-03 11:00:00", 202, "bought in this period"},
        {ann, 0, "2026-03-03 11:00:00", 202, "the same purchase again, as a game resends it"},
        {ann, 1, "2026-03-03 11:00:00", 202, "another offer of the period"},
        {bob, 0, "2026-03-03 11:00:00", 202, "another member's purchase"},
        {ann, 2, "2026-03-02 11:00:00", 403, "a second period in one week"},
        {bob, 1, "2026-03-04 11:00:00", 403, "a period yet to begin"},
        {bob, 1, "2026-03-03 12:00:00", 403, "no period begins at noon"},
        {bob, 1, "2026-02-25 11:00:00", 403, "a period of the week before"},
        {bob, 1, "yesterday", 400, "no time"},
        {bob, 1, Json(), 400, "no period"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(post(c.buyer, c.offer, c.periodStart), c.status) << c.why;
    const auto gifts = [&] {
        Json chat = Chat(bob);
        return std::ranges::count_if(chat.items(), [](const Json& entry) { return entry["msg_type"] == "team_sale"; });
    };
    // Four rows were answered 202, but the second repeats the first: Ann's offers 0 and 1 and
    // Bob's offer 0 make three.
    EXPECT_EQ(gifts(), 3) << "one gift for each purchase taken, its repeat too";

    // It is Wednesday the 11th now, and Ann may post offer 0 again because the period is a new
    // one. The older gifts are still in the chat, so the count goes from three to four.
    now = now.AddDays(7);
    EXPECT_EQ(post(ann, 0, "2026-03-10 11:00:00"), 202) << "the next week's period";
    EXPECT_EQ(gifts(), 4);
}

TEST_F(TeamsTest, AGiftSentAfterItsBuyerLeftGoesToTheTeamOfThePurchaseOnlyWithinTheWeek)
{
    Client ann = Player("Ann"), bob = Player("Bob"), carl = Player("Carl");
    const Json team = Create(ann, "Heap Club").data["team_id"];
    Join(bob, team);
    Join(carl, team);
    // A null teamId stands for a request that names no team. The minutes are left out of the
    // metadata, and the purchase is taken without them.
    const auto post = [&](int offer, Json teamId) {
        return bob
            .Post("team/chat/post_sale_v6",
                {{"metadata", Json::Object({{"offer_type", offer}})}, {"desired", 2},
                    {"period_start", "2026-03-03 11:00:00"}, {"team_id", teamId}})
            .status;
    };
    EXPECT_EQ(bob.Post("team/leave_team").status, 200);
    EXPECT_EQ(post(0, {}), 466) << "no team named, and none now";
    EXPECT_EQ(post(0, team), 202);
    EXPECT_EQ(post(0, team), 202) << "a repeat";
    const Json gift = Newest(ann, "team_sale");
    ASSERT_FALSE(gift.isNull());
    // Bob is gone already, so nobody is taken off for the buyer: Ann and Carl are the two. His
    // leaving was noted before the gift, which is why the gift is the first entry.
    EXPECT_EQ(Chat(ann)[0]["msg_content"]["desired"], 2) << "the mates that stayed";
    EXPECT_EQ(ann.Post("team/chat/claim_sale", {{"req_id", gift}}).status, 202);

    // A team that the buyer was never in, or left before the week, is not the purchase's.
    Client dave = Player("Dave");
    const Json other = Create(dave, "Other Heap").data["team_id"];
    EXPECT_EQ(post(1, other), 466);
    // The period began on the 3rd at 11:00, which is 6 days and 23 hours ago. What rules the
    // purchase out is that Bob left before Monday the 9th, when the new week began.
    now = now.AddDays(6); // Tuesday of the next week, within the period's seven days
    EXPECT_EQ(post(2, team), 466);
    const Json chat = Chat(ann);
    // The one gift is from the first purchase that was taken; its repeat and the refused posts
    // added nothing.
    EXPECT_EQ(
        std::ranges::count_if(chat.items(), [](const Json& entry) { return entry["msg_type"] == "team_sale"; }), 1);
}

TEST_F(TeamsTest, APrivateTeamTakesRequestsThatOnlyItsOwnerAnswers)
{
    Client bob = Player("Bob"), carl = Player("Carl"), dave = Player("Dave");
    Json team = Create(bob, "Attic", "closed").data["team_id"];

    // A closed team answers 200 as well, so the status alone does not tell a request from a
    // membership; the team_id of 0 does.
    Reply asked = Join(carl, team);
    EXPECT_EQ(asked.status, 200);
    EXPECT_EQ(asked.data["team_id"], 0) << "the caller's team is unchanged";
    Join(dave, team);
    Json requests = bob.Post("team/join_pending_v6").data;
    ASSERT_EQ(requests.size(), 2u);
    // Requests are listed oldest first, so Carl's stands before Dave's, and the answers below rely
    // on that.
    EXPECT_EQ(requests[0]["req_id"], asked.data["req_id"]);
    EXPECT_EQ(requests[0]["nick"], "Joiner");

    EXPECT_EQ(bob.Post("team/join_approve_v5", {{"req_id", requests[0]["req_id"]}}).status, 200);
    EXPECT_EQ(bob.Post("team/join_decline_v5", {{"req_id", requests[1]["req_id"]}}).status, 200);
    EXPECT_EQ(bob.Post("team/join_approve_v5", {{"req_id", requests[1]["req_id"]}}).status, 404) << "answered once";
    EXPECT_EQ(carl.AppOpen()["teams"]["team_id"], team);
    EXPECT_EQ(dave.AppOpen()["teams"]["team_id"], 0);
    // This is how a player learns the outcome: 244 once the team has taken the player in, 200
    // while there is no such news, as for Dave, who was declined.
    EXPECT_EQ(carl.Post("user/join_pending_v5").status, 244) << "taken in";
    EXPECT_EQ(dave.Post("user/join_pending_v5").status, 200);
    EXPECT_EQ(Chat(carl)[0]["msg_content"], "join");
    // The entry about joining is the team's own and not a message of Carl's, so its owner is 0.
    EXPECT_EQ(Chat(carl)[0]["owner_light_id"], 0);

    // Members are named by their user_light_id here, which a player's client gets when the app
    // opens.
    EXPECT_EQ(bob.Post("team/kick", {{"uid", carl.AppOpen()["teams"]["user_light_id"]}}).status, 200);
    EXPECT_EQ(carl.AppOpen()["teams"]["team_id"], 0);
    EXPECT_EQ(carl.Post("user/join_pending_v5").status, 200) << "no longer in the team that took it in";
    EXPECT_EQ(Chat(bob)[0]["msg_content"], "left");
}

TEST_F(TeamsTest, TheOwnerPassesToTheLongestMemberAndAnEmptyTeamEnds)
{
    Client ann = Player("Ann"), bob = Player("Bob");
    Json team = Create(ann, "Heap Club").data["team_id"];
    Join(bob, team);
    EXPECT_EQ(ann.Post("team/leave_team").status, 200);
    Json read = bob.Post("team/team_read_v6", {{"team_id", 0}}).data;
    // Bob is the one member left and must have become the owner without any request of his own.
    EXPECT_EQ(read["owner_light_id"], bob.AppOpen()["teams"]["user_light_id"]);
    EXPECT_EQ(read["members_total"], 1);
    bob.Post("team/leave_team");
    // Asked for by its id, since Ann is in no team and 0 would mean her own. With its last member
    // gone the team is not found.
    EXPECT_EQ(ann.Post("team/team_read_v6", {{"team_id", team}}).status, 404);
}

TEST_F(TeamsTest, TheWeeklyRollMovesLeaguesByWinsAndStampsTheWeekInSeconds)
{
    Client ann = Player("Ann"), bob = Player("Bob");
    Create(ann, "Winners");
    Create(bob, "Sleepers");
    // Wins ten different levels, 0 to 9, each sent as a result of its own. Ten is exactly the "up"
    // threshold checked below, so it must be enough to rise.
    for (int level = 0; level < 10; ++level) {
        Json result = Json::Object({{"level", level + 1}, {"score", 9}, {"stars", 3}, {"first_try", 1}});
        ann.Post("user/senddata_v6", {{"gamemode", 0}, {"levels", Json::Object({{std::to_string(level), result}})}});
    }
    Json before = ann.Post("team/team_read_v6", {{"team_id", 0}}).data;
    EXPECT_EQ(before["team_current_weekly_levels"], 10);
    EXPECT_EQ(before["team_league_thresholds"], Json::Object({{"up", 10}, {"down", 0}}));

    // One second into the new week. No request is made to roll the week over: the next read of the
    // team already has to show it done.
    now = DateTime(2026, 3, 9, 0, 0, 1); // the next Monday
    Json after = ann.Post("team/team_read_v6", {{"team_id", 0}}).data;
    EXPECT_EQ(after["team_league"], 2);
    EXPECT_EQ(after["team_current_weekly_levels"], 0);
    // The stamp is the midnight at which the week began, one second before the clock, and not the
    // time of the read.
    EXPECT_EQ(after["team_league_last_update"], DateTime(2026, 3, 9).unixSeconds());
    // The other team won nothing all week and is in league 1, so the rise above comes from the
    // wins and not from the new week itself.
    EXPECT_EQ(bob.Post("team/team_read_v6", {{"team_id", 0}}).data["team_league"], 1);
}

TEST_F(TeamsTest, SimulatedMatesLiveBySeedAndGiveToThePlayersAsk)
{
    server.SetValue("teamSimulation", "true");
    Client ann = Player("Ann", 40);
    Json list = ann.Post("team/list_v3", {{"offset", 0}, {"limit", 50}, {"algo_stars", 0}, {"lvl", 40}}).data;
    ASSERT_GE(list.size(), 8u);
    // Takes the first open team of the list, since a closed one would only note a request and
    // leave Ann without mates to ask.
    Json team;
    for (const Json& entry : list.items()) {
        if (entry["team_type"] == "open" && team.isNull())
            team = entry["team_id"];
    }
    ASSERT_EQ(Join(ann, team).status, 200);
    ann.Post("team/chat/askfor_v6", {{"desired", 5}, {"metadata", Json::Object({{"id", "gift"}})}});

    // Two hours pass in twelve steps of ten minutes, with a request at each step so that the
    // server meets every new time.
    for (int i = 0; i < 12; ++i) {
        now = now.AddMinutes(10);
        ann.Post("team/chat/read_v6", {{"last_updated_greater", 0}, {"limit", 100}});
    }
    Json lives = ann.Post("user/storage_read_only_corv").data;
    // How many mates give is left to the simulation, so the test sets bounds: at least one life,
    // and no more than the five asked for.
    EXPECT_GE(lives.size(), 1u);
    EXPECT_LE(lives.size(), 5u);
    EXPECT_GE(ann.Post("team/team_read_v6", {{"team_id", 0}}).data["team_current_weekly_levels"].asInt(), 1);
}

TEST_F(TeamsTest, SimulatedMatesBuyTheTeamsSaleNowAndThen)
{
    server.SetValue("teamSimulation", "true");
    Client ann = Player("Ann", 40);
    Json list = ann.Post("team/list_v3", {{"offset", 0}, {"limit", 50}, {"algo_stars", 0}, {"lvl", 40}}).data;
    Json team;
    for (const Json& entry : list.items()) {
        if (entry["team_type"] == "open" && team.isNull())
            team = entry["team_id"];
    }
    ASSERT_EQ(Join(ann, team).status, 200);
    Json gift;
    // `day` counts steps of six hours, so the thirty steps cover seven and a half days. The loop
    // stops at the first gift, which is then a few hours old at most and well within its 48 hours.
    for (int day = 0; day < 30 && gift.isNull(); ++day) {
        now = now.AddHours(6);
        gift = Newest(ann, "team_sale");
    }
    ASSERT_FALSE(gift.isNull()) << "no mate bought in a week";
    const Json chat = Chat(ann);
    for (const Json& entry : chat.items()) {
        if (entry["req_id"] == gift) {
            // The simulated purchases must hold the minutes of a real offer: 15, 30 or 60.
            EXPECT_THAT(entry["msg_content"]["metadata"]["unlimited_lives_amount"].asInt(), testing::AnyOf(15, 30, 60));
        }
    }
    // Ann joined before the gift was posted, so she is one of the mates that it is for.
    EXPECT_EQ(ann.Post("team/chat/claim_sale", {{"req_id", gift}}).status, 202);
}

TEST_F(TeamsTest, ASimulatedOwnerLetsThePlayerIntoItsPrivateTeam)
{
    server.SetValue("teamSimulation", "true");
    Client ann = Player("Ann", 40);
    Json team = ann.Post("team/search_v5", {{"search_term", "Night Owls"}, {"offset", 0}, {"limit", 50}}).data[0];
    // The rest of the test needs a team that has to be asked, so it stops here if the search finds
    // an open one.
    ASSERT_EQ(team["team_type"], "closed");
    ASSERT_EQ(Join(ann, team["team_id"]).data["team_id"], 0);

    // Waits up to six hours, 36 steps of ten minutes, and ends as soon as Ann is in the team. If
    // the owner never answers, the loop still ends and the check after it fails.
    for (int step = 0; step < 36 && ann.AppOpen()["teams"]["team_id"] == 0; ++step) {
        now = now.AddMinutes(10);
        ann.Post("user/join_pending_v5");
    }
    EXPECT_EQ(ann.AppOpen()["teams"]["team_id"], team["team_id"]);
    EXPECT_EQ(ann.Post("user/join_pending_v5").status, 244);
}

} // namespace
} // namespace rummage::server
