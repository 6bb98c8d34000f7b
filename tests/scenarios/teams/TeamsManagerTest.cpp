// The teams manager against the local server: devices that take turns on one world, with no simulated players.
#include "features/teams/TeamsManager.h"
#include "backend/server/ServerManager.h"
#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "features/teams/TeamActivity.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/economy/ProfileLives.h"
#include "profile/social/ProfileTeams.h"
#include "tests/driver/Driver.h"
#include "tests/scenarios/teams/TeamsWorldTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

using TeamsManagerTest = TeamsWorldTest;

// Three devices share the world: the first founds a private team, the second asks to enter it and
// later leaves, and the third founds an open one. The second argument of Create makes the team
// private, so joining Attic only files a request while Open Heap takes the player at once.
TEST_F(TeamsManagerTest, APlayerCreatesJoinsAsksToJoinIsAcceptedAndLeaves)
{
    Launch(1);
    int joined = 0;
    TeamsManager::OnJoined.Subscribe(this, [&] { ++joined; });
    // League data of an earlier team is planted before the new one is made. If it survived Create,
    // the read below would compare league 4 with the new team's league and take the difference for
    // a change.
    Saved().lastUpdateTeamLeague = 1'700'000'000;
    Saved().teamLeague = 4;
    EXPECT_EQ(Create("Attic", true), 200);
    const int attic = TeamsManager::teamId();
    const int ann = TeamsManager::userLightId();
    EXPECT_NE(attic, 0);
    EXPECT_EQ(joined, 1);
    ASSERT_TRUE(ReadOwnTeam());
    EXPECT_FALSE(Teams().teamLeagueHasBeenUpdated()) << "the old team's league is no change of the new one";
    EXPECT_TRUE(Teams().isUserTeamLeader());
    EXPECT_EQ(Saved().lastUpdateTeamLeague, Teams().myTeamDetails().team_league_last_update);

    Launch(2);
    EXPECT_EQ(Join(attic), std::tuple(true, 200)) << "a request is answered as a join";
    // The answer to a request looks just like that of a join, so the team id, still 0, is what
    // tells the two apart. A second request to the same team is refused with 243.
    EXPECT_EQ(TeamsManager::teamId(), 0);
    EXPECT_EQ(Join(attic), std::tuple(false, 243));
    // Emptied first, so that the request found below must have come from the server and not from
    // what Join left here.
    Teams().myPendingRequests().clear();
    auto [read, code, requests] = Ask<bool, int, const std::vector<JoinUserPendingsResponse>&>(
        [&](auto done) { Teams().ReadMyJoinPendings(done); });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].team_id, attic);

    Launch(1);
    ASSERT_TRUE(ReadOwnTeam());
    // The leader learns of the request by reading the chat, which fills the pending list and the
    // badge together.
    ReadChat();
    ASSERT_EQ(Teams().pendingJoinRequests().size(), 1u);
    EXPECT_EQ(Teams().chatRequestsFromTeamValue(), 1) << "the request waits on the badge";
    const int request = Teams().pendingJoinRequests()[0].req_id;
    EXPECT_EQ(std::get<0>(Ask<bool>([&](auto done) { Teams().AcceptPendingRequest(request, done); })), true);

    Launch(2);
    EXPECT_EQ(TeamsManager::teamId(), attic) << "the app-open reply names the new team";
    // The player is now a member but not the leader, and so cannot remove the founder, whose id
    // was kept from the first device.
    EXPECT_FALSE(std::get<0>(Ask<bool>([&](auto done) { Teams().Kick(done, ann); })));
    int left = 0;
    TeamsManager::OnLeaved.Subscribe(this, [&] { ++left; });
    EXPECT_TRUE(std::get<0>(Ask<bool>([&](auto done) { Teams().LeaveTeam(done); })));
    EXPECT_EQ(TeamsManager::teamId(), 0);
    EXPECT_EQ(Saved().joinTeamTime, DateTime::MIN);
    EXPECT_EQ(left, 1);

    Launch(3);
    EXPECT_EQ(Create("Open Heap", false), 200);
    const int heap = TeamsManager::teamId();
    Launch(2);
    EXPECT_EQ(Join(heap), std::tuple(true, 200));
    EXPECT_EQ(TeamsManager::teamId(), heap);
    // No ReadOwnTeam has followed this join, so the stamp is still 0. On the first device, where
    // the team had been read, it equals the team's own.
    EXPECT_EQ(Saved().lastUpdateTeamLeague, 0);
}

TEST_F(TeamsManagerTest, LivesFromAMateArriveOnceAsVouchersWhateverBecomesOfTheAcknowledgement)
{
    Launch(1);
    Create("Heap Club", false);
    const int team = TeamsManager::teamId();
    Launch(2);
    Join(team);
    Launch(1);
    EXPECT_TRUE(std::get<0>(Ask<bool>([&](auto done) { Teams().TeamChatAskFor(done, 1); })));

    Launch(2);
    ReadChat();
    ASSERT_TRUE(Cached("askfor"));
    // This is the id of the request, which the give and its answer go by. It is not the entry's
    // `id`, by which rows and chat changes are known.
    const int ask = Cached("askfor")->msg_content.req_id;
    EXPECT_TRUE(Cached("askfor")->msg_content.can_response);
    int helps = 0;
    TeamsManager::OnHelpSent.Subscribe(this, [&] { ++helps; });
    // The result says at once whether the give was taken up for sending, not what the server
    // answered. While it waits for the answer, a second give to the same ask is turned down.
    EXPECT_TRUE(Teams().TeamChatGive(ask));
    EXPECT_FALSE(Teams().TeamChatGive(ask)) << "while the first waits";
    m_game->WaitFor("the give to be taken", [ask] { return !ServerManager::isAnswerWaiting(ask); });
    EXPECT_EQ(helps, 1) << "one help for one give";

    // The acknowledgement is lost, so the server hands the same life over again at each start. No save may hold the
    // life as received without its voucher, which a kill right after it would lose.
    int tornSaves = 0;
    // Prepared inside Launch because the life is fetched while the device starts: when Launch
    // returns, the voucher is already there. Each save that lists more received ids than there are
    // vouchers adds one to `tornSaves`.
    Driver& game = Launch(1, [&](Driver& device) {
        device.ScriptReply("user/storage_accept", server::InProcessTransport::ScriptedReply{.status = 503});
        Profile::instance().OnPostSave.Subscribe(
            this, [&](bool) { tornSaves += Saved().storageLivesRespId.size() > Vouchers(); });
    });
    EXPECT_EQ(tornSaves, 0);
    ASSERT_EQ(Vouchers(), 1u);
    EXPECT_EQ(Profile::instance().lives().vouchers[0].sourceType, LifeVoucher::SourceType::TEAM_MATE);
    // The server refused the acknowledgement, so the id must stay on record. It is how the next
    // start knows the life that the server hands over again, and why the restart below still finds
    // one voucher.
    const std::vector<int> received = Saved().storageLivesRespId;
    ASSERT_EQ(received.size(), 1u);
    Restart();
    EXPECT_EQ(Vouchers(), 1u);

    // A failed read knows nothing, and must not forget what has been received.
    game.ScriptReply("user/storage_read_only_corv", server::InProcessTransport::ScriptedReply{.status = 500});
    Restart();
    // Had the failed read cleared the list, the next good read would take the same life for a new
    // one and add a second voucher.
    EXPECT_EQ(Saved().storageLivesRespId, received);
    game.ScriptReply("user/storage_read_only_corv", std::nullopt);
    game.ScriptReply("user/storage_accept", std::nullopt);
    // With both scripts gone, this start can acknowledge the life for real. The next one finds
    // nothing waiting on the server, and by then the id has been dropped while the voucher stays.
    Restart();
    EXPECT_EQ(Vouchers(), 1u);
    Restart();
    EXPECT_EQ(Vouchers(), 1u);
    EXPECT_TRUE(Saved().storageLivesRespId.empty()) << "nothing waits any more";
}

TEST_F(TeamsManagerTest, TheServersCopyOfAMessageTakesThePlaceAndIdOfTheOneShownAtOnce)
{
    Launch(1);
    Create("Chatters", false);
    const std::vector<TeamChatReadEntryResponse> before = ReadChat();
    // A new team's chat holds one entry, written when its founder joined.
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].text, "join");

    const std::string words = "<color=red>hi</color>";
    TeamChatReadEntryResponse local{.nick = "Me", .msg_type = "chat_text", .text = words};
    local.owner_light_id = TeamsManager::userLightId();
    const uint64_t shown = Teams().InsertLocalEntry(local, 9);
    // Position 9 lies past the single entry there is, so the new one lands at index 1.
    EXPECT_EQ(Teams().PositionOf(shown), 1u) << "an insert past the end goes to the end";
    // The panel makes the row of its own entry at once; what a read queued waits for its rows as it was.
    ASSERT_EQ(Teams().actionsOnChat().size(), 1u);
    EXPECT_NE(Teams().actionsOnChat()[0].entryId, shown);
    EXPECT_EQ(std::get<0>(Ask<int>([&](auto done) { Teams().TeamChatPost(done, words); })), 202);
    (void)Teams().TakeChatChanges();

    ReadChat(before[0].last_updated);
    ASSERT_EQ(Teams().cachedTeamChatData().size(), 2u);
    const TeamChatReadEntryResponse* confirmed = Teams().FindChatEntry(shown);
    ASSERT_TRUE(confirmed);
    // The entry keeps the id its row is known by, but now carries the server's request id instead
    // of the mark of a local one.
    EXPECT_NE(confirmed->req_id, TeamChatReadEntryResponse::LOCAL_REQ_ID);
    EXPECT_EQ(confirmed->text, words);
    const std::vector<TeamsManager::ChatChange> changes = Teams().TakeChatChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].entryId, shown);
    // An edit lets the row stay where it is and take the new data; an insert would have shown the
    // words twice.
    EXPECT_EQ(changes[0].action, TeamsManager::ChatAction::EDIT);
}

TEST_F(TeamsManagerTest, AnAskThatHasClosedIsDeletedByTheReadOfOpenAsks)
{
    Driver& game = Launch(1);
    Create("Askers", false);
    EXPECT_TRUE(std::get<0>(Ask<bool>([&](auto done) { Teams().TeamChatAskFor(done, 5); })));
    ReadChat();
    ASSERT_TRUE(Cached("askfor"));
    const uint64_t ask = Cached("askfor")->id;
    EXPECT_TRUE(Teams().isMyAskLivesActive);
    (void)Teams().TakeChatChanges();

    // After twenty-five hours the ask has closed, and the read of open asks no longer brings it.
    // Its absence there is what marks it as gone.
    game.Skip(25 * 3600);
    Ask<bool, const std::vector<TeamChatReadEntryResponse>&>([&](auto done) { Teams().TeamChatReadOnlyAsks(done); });
    EXPECT_FALSE(Teams().isMyAskLivesActive);
    const std::vector<TeamsManager::ChatChange> changes = Teams().TakeChatChanges();
    ASSERT_EQ(changes.size(), 1u);
    // The queue was emptied before the skip, so the deletion is the whole effect of this one read.
    // The entry itself stays in the cache, because its row may still look it up.
    EXPECT_EQ(changes[0].entryId, ask);
    EXPECT_EQ(changes[0].action, TeamsManager::ChatAction::DELETE);
    EXPECT_TRUE(Teams().FindChatEntry(ask)) << "until its row has gone";
}

TEST_F(TeamsManagerTest, ALeagueChangeOfTheTeamIsReportedAndShownOnceAfterAWholeWeekInIt)
{
    Driver& game = Launch(1);
    Create("Climbers", false);
    ASSERT_TRUE(ReadOwnTeam());
    const int64_t stamp = Saved().lastUpdateTeamLeague;
    ASSERT_NE(stamp, 0);
    // Both reads carry the same stamp, and a change needs a newer stamp than the saved one.
    EXPECT_FALSE(ReadOwnTeam() && Teams().teamLeagueHasBeenUpdated()) << "the same week is no change";

    // A reply that breaks off leaves what was read before.
    const std::string broken = R"({"data":{"team_id":1,"team_league":5,"team_league_last_update":9,"members":[7]}})";
    game.ScriptReply("team/team_read_v6",
        server::InProcessTransport::ScriptedReply{
            .status = 200, .body = Crypto::Base64Encode(Compression::Gzip(broken))});
    EXPECT_FALSE(ReadOwnTeam());
    EXPECT_EQ(Saved().lastUpdateTeamLeague, stamp);
    EXPECT_EQ(Teams().myTeamDetails().team_league, 1);
    game.ScriptReply("team/team_read_v6", std::nullopt);

    // As if the team had been in the second league before the last roll.
    Saved().lastUpdateTeamLeague = stamp - 7 * 24 * 3600;
    // The save now says league 2 a week ago and the server says league 1 today, so the next read
    // finds a move from 2 to 1. The lower number is the lower league, hence a demotion.
    Saved().teamLeague = 2;
    (void)Events("teamLeague");
    ASSERT_TRUE(ReadOwnTeam());
    EXPECT_TRUE(Teams().teamLeagueHasBeenUpdated());
    EXPECT_EQ(Teams().fromTeamLeague(), 2);
    EXPECT_EQ(Teams().toTeamLeague(), 1);
    const std::vector<Json> reports = Events("teamLeague");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["finalStatus"], "demotion");
    EXPECT_EQ(reports[0]["teamID"], std::to_string(TeamsManager::teamId()));
    EXPECT_FALSE(Teams().IsGoingToMoveToTeamsPanel()) << "the player joined today";

    // Seven days and a minute take the player past a whole week in the team, which was the one
    // condition still open.
    game.Skip(7 * 24 * 3600 + 60);
    EXPECT_TRUE(Teams().IsGoingToMoveToTeamsPanel());
    // The first call uses up the pending change, so the second has nothing left to show.
    EXPECT_TRUE(Teams().HandleMoveToTeamsPanel());
    EXPECT_FALSE(Teams().HandleMoveToTeamsPanel()) << "the overlay plays once";
}

TEST_F(TeamsManagerTest, EveryTeamActivityCarriesOneSetOfParametersThatAReportTrims)
{
    Launch(1);
    const Json outside = TeamActivity::OfMyTeam("ask").Parameters();
    EXPECT_FALSE(outside.Has("teamJoinDate")) << "not in a team";
    Create("Reporters", false);
    ASSERT_TRUE(ReadOwnTeam());

    const Json ask = TeamActivity::OfMyTeam("ask").WithRequest(42).Parameters();
    std::vector<std::string> keys;
    for (const auto& member : ask.members())
        keys.push_back(member.key);
    // ElementsAre checks the order as well as the names, so a key that is added, dropped or moved
    // fails here.
    EXPECT_THAT(keys,
        ElementsAre("teamID", "adminId", "userLightId", "action", "requestID", "teamSize", "creationDate", "token",
            "playerNickname", "totalLiveReceived", "totalLiveSent", "isTeamPublic", "isUserApprove", "teamJoinDate"));
    EXPECT_EQ(ask["teamID"], std::to_string(TeamsManager::teamId()));
    EXPECT_EQ(ask["adminId"], std::to_string(TeamsManager::userLightId()));
    EXPECT_EQ(ask["requestID"], "42");
    EXPECT_EQ(ask["teamSize"], 1);
    // The report's `token` is the friendly id that may be shown to others. The account's own token
    // must not get into a report, which the next line checks.
    EXPECT_EQ(ask["token"], Profile::instance().server().friendlyId);
    EXPECT_NE(ask["token"], Profile::instance().server().token);

    // Declining changes the set in two ways: the public flag goes and the approval becomes false.
    const Json declined = TeamActivity::OfMyTeam("chat").AsDeclined().Parameters();
    EXPECT_FALSE(declined.Has("isTeamPublic"));
    EXPECT_EQ(declined["isUserApprove"], false);
    // OfLeftTeam is handed the team's details instead of looking them up, and sets the action
    // itself; the two life totals are trimmed together.
    const Json left = TeamActivity::OfLeftTeam(Teams().myTeamDetails()).WithoutLifeTotals().Parameters();
    EXPECT_EQ(left["action"], "left");
    EXPECT_FALSE(left.Has("totalLiveSent"));
    EXPECT_FALSE(left.Has("totalLiveReceived"));
}

TEST_F(TeamsManagerTest, AWonLevelReportsTheLeagueOfThePlayersTeam)
{
    Driver& game = Launch(1);
    game.Home();
    game.Play();
    game.Win();
    std::vector<Json> ended = Events("levelEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].Has("teamLeague")) << "not in a team";

    game.Home();
    Create("Winners", false);
    // The report takes the league from the team's details, so these are read before the level is
    // played.
    ASSERT_TRUE(ReadOwnTeam());
    game.Play();
    game.Win();
    ended = Events("levelEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["teamLeague"], 1);
    // The stamp is the start of the league week in Unix seconds, and the report names the week by
    // its date: Monday 14 December 2026 would read 14122026.
    const DateTime week = DateTime::FromUnixSeconds(double(Teams().myTeamDetails().team_league_last_update));
    EXPECT_EQ(ended[0]["teamLeagueID"], week.ToString("ddMMyyyy"));
    EXPECT_EQ(week.dayOfWeek(), DayOfWeek::MONDAY);
}

} // namespace
} // namespace rummage
