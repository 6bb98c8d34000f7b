// The team service's operations on teams and membership, and what their replies change.
#include "backend/server/ServerManager.h"
#include "features/teams/TeamEndpoints.h"
#include "features/teams/TeamsManager.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"

#include <stdexcept>

namespace rummage {
namespace {

using namespace TeamEndpoints;

int SavedLevel()
{
    return Profile::instance().progress().savedLevel;
}

/// Who the player is to the team, sent with a create or a join.
Json InitTeams()
{
    return Json::Object({{"nick", Profile::instance().server().nickname}, {"level", SavedLevel()}, {"skip", 1}});
}

const char* TeamType(bool isPrivate)
{
    // The same "open" that IsPublic looks for; "closed" reads there as private.
    return isPrivate ? "closed" : "open";
}

// Throws on anything but an array, and AnswerSearch turns that into a failure. An entry that
// throws loses the whole page, not just itself.
std::vector<SearchTeamEntryResponse> SearchEntries(const Json& data)
{
    if (!data.isArray())
        throw std::invalid_argument("search results must be an array");
    std::vector<SearchTeamEntryResponse> entries;
    for (const Json& entry : data.items())
        entries.push_back(SearchTeamEntryResponse::From(entry));
    return entries;
}

/// Reads a list of search results; an unreadable one is a failure.
void AnswerSearch(const TeamReply& reply, const Callback<bool, const std::vector<SearchTeamEntryResponse>&>& callback)
{
    // The list is built in full before the callback is entered, so an unreadable reply calls it
    // once, with false. True with an empty list means that nothing was found.
    try {
        if (reply.isSuccess)
            return callback(true, SearchEntries(reply.data));
    } catch (const std::exception&) {
    }
    callback(false, {});
}

} // namespace

void TeamsManager::CreateTeam(const std::string& teamName, const std::string& description, int badge, int requiredLevel,
    bool isPrivate, Callback<int> callback)
{
    // Without a token the callback runs at once, before this method returns, so callers must be
    // ready for it by then.
    if (!ServerManager::hasToken())
        return callback(ResultCode::ERROR_RESPONSE_CLIENT);
    Send(CREATE_TEAM, {teamName, description, TeamType(isPrivate), badge, requiredLevel, 1, InitTeams()},
        [this, callback](const TeamReply& reply) {
            // The server's code goes through unchanged, which is how the screen tells a refused
            // name (231) from a refused description (230).
            if (!reply.isSuccess)
                return callback(reply.code);
            if (!reply.data.isObject() || !reply.data["team_id"].isNumber())
                return callback(ResultCode::ERROR_RESPONSE_CLIENT);
            // The membership is stored first, then announced, and the caller is told last, so
            // listeners and callback alike read the new team's id.
            SetJoined(reply.data["team_id"].asInt(), reply.data["user_light_id"].asInt());
            OnJoined.Raise();
            callback(reply.code);
        });
}

// The stored record keeps the old description, badge and type even after success; a new ReadTeam
// of team 0 brings the changed ones.
void TeamsManager::UpdateTeam(
    const std::string& description, int badge, int requiredLevel, bool isPrivate, Callback<int> callback)
{
    Send(UPDATE_TEAM, {description, badge, TeamType(isPrivate), requiredLevel, 1},
        [callback](const TeamReply& reply) { callback(reply.code); });
}

void TeamsManager::Kick(Callback<bool> callback, int userId)
{
    Send(KICK, {userId}, [callback](const TeamReply& reply) { callback(reply.isSuccess); });
}

void TeamsManager::LeaveTeam(Callback<bool> callback)
{
    Send(LEAVE_TEAM, {}, [this, callback](const TeamReply& reply) {
        // Done before the callback, which then finds no team. On failure the membership is left as
        // it was.
        if (reply.isSuccess)
            SetLeft();
        callback(reply.isSuccess);
    });
}

void TeamsManager::JoinTeam(Callback<bool, int> callback, int teamId, bool isSwitchingTeams)
{
    Send(JOIN_TEAM, {teamId, InitTeams()},
        [this, callback, isSwitchingTeams](const TeamReply& reply) { OnJoinReply(reply, isSwitchingTeams, callback); });
}

// On a switch OnLeaved comes before SetJoined, so its listeners still read the old team's id,
// while those of OnJoined read the new one. A refused join returns before any of this and keeps
// the present team.
void TeamsManager::OnJoinReply(const TeamReply& reply, bool isSwitchingTeams, const Callback<bool, int>& callback)
{
    if (!reply.isSuccess)
        return callback(false, reply.code);
    if (!reply.data.isObject() || !reply.data["team_id"].isNumber())
        return callback(false, ResultCode::ERROR_RESPONSE_CLIENT);
    // A request to a private team comes back as a join into the team that the player already has.
    if (isSwitchingTeams)
        OnLeaved.Raise();
    SetJoined(reply.data["team_id"].asInt(), reply.data["user_light_id"].asInt());
    // The old team's messages must go before OnJoined, or listeners that draw the chat would show
    // them under the new team.
    CleanAllChat();
    OnJoined.Raise();
    callback(true, reply.code);
}

void TeamsManager::SearchTeam(
    Callback<bool, const std::vector<SearchTeamEntryResponse>&> callback, const std::string& term, int offset)
{
    if (!ServerManager::hasToken())
        return callback(false, {});
    // `offset` counts entries, not pages: 0, 50, 100 and so on, where 100 asks for the third page.
    // MAX_SEARCH_RESULTS_TOTAL is not applied here, so stopping at it is left to the caller.
    Send(SEARCH, {term, offset, MAX_SEARCH_RESULTS_PER_REQUEST, 0, SavedLevel()},
        [callback](const TeamReply& reply) { AnswerSearch(reply, callback); });
}

void TeamsManager::SearchTeamList(Callback<bool, const std::vector<SearchTeamEntryResponse>&> callback, int offset)
{
    // As in SearchTeam, the failure is reported before this method returns.
    if (!ServerManager::hasToken())
        return callback(false, {});
    Send(LIST, {offset, MAX_SEARCH_RESULTS_PER_REQUEST, 0, SavedLevel()},
        [callback](const TeamReply& reply) { AnswerSearch(reply, callback); });
}

void TeamsManager::ReadTeam(Callback<bool, const ReadTeamResponse&> callback, int teamId, bool checkInterval)
{
    // One timer serves reads of all teams, so looking at another team also holds back the next
    // checked read of the player's own. At exactly 60 seconds the read is still skipped, and the
    // callback is dropped with it: do not wait on it.
    if (checkInterval && m_readTeamTimer <= READ_TEAM_CALL_INTERVAL)
        return;
    // Reset on sending and not on the reply, so a failed read uses up the interval too.
    m_readTeamTimer = 0;
    Send(
        READ_TEAM, {teamId}, [this, teamId, callback](const TeamReply& reply) { OnTeamRead(reply, teamId, callback); });
}

void TeamsManager::OnTeamRead(
    const TeamReply& reply, int teamId, const Callback<bool, const ReadTeamResponse&>& callback)
{
    std::optional<ReadTeamResponse> team;
    try {
        if (reply.isSuccess)
            team = ReadTeamResponse::From(reply.data);
    } catch (const std::exception&) {
    }
    // Nothing is stored before the whole record has been read.
    if (!team)
        return callback(false, {});
    // Any id but 0 fills only the shown team, even when it is the player's own id: neither the
    // membership nor the league is compared.
    if (teamId != 0) {
        m_currTeamDetails = *team;
        return callback(true, m_currTeamDetails);
    }
    m_myTeamDetails = *team;
    // Must come before the team id is corrected. If the save says team 12 and the server says 15,
    // the ids differ here and no league change is reported. With the id set first, the league of
    // team 12 would be compared with that of team 15 and could pass for a promotion or demotion.
    SyncTeamLeagueChange(m_myTeamDetails);
    if (m_myTeamDetails.team_id != TeamsManager::teamId()) {
        setTeamId(m_myTeamDetails.team_id);
        OnTeamRefreshWanted.Raise();
    }
    callback(true, m_myTeamDetails);
}

void TeamsManager::ReadMyJoinPendings(Callback<bool, int, const std::vector<JoinUserPendingsResponse>&> callback)
{
    // The timer moves only while teams are active, so calls made offline do not bring the next
    // read nearer.
    if (m_readJoinPendingsTimer <= READ_JOIN_PENDINGS_CALL_INTERVAL)
        return;
    m_readJoinPendingsTimer = 0;
    Send(MY_JOIN_PENDINGS, {}, [callback](const TeamReply& reply) {
        // The list lives only as long as the callback runs, so a receiver that needs it later must
        // copy it. A failure passes it empty, with the server's code.
        std::vector<JoinUserPendingsResponse> requests;
        if (!reply.isSuccess || !reply.data.isArray())
            return callback(false, reply.code, requests);
        for (const Json& request : reply.data.items())
            requests.push_back(JoinUserPendingsResponse::From(request));
        callback(true, reply.code, requests);
    });
}

void TeamsManager::AddPrivateTeamPendingRequest(const JoinUserPendingsResponse& data)
{
    // Appends without looking for the same request, so a screen that reads the list again must
    // empty it through myPendingRequests first.
    m_myPendingRequests.push_back({data.req_id, data.team_id, data.status});
}

void TeamsManager::ReadTeamJoinPendings(Callback<bool, const std::vector<JoinTeamPendingsResponse>*> callback)
{
    Send(TEAM_JOIN_PENDINGS, {}, [callback](const TeamReply& reply) {
        if (!reply.isSuccess || !reply.data.isArray())
            return callback(false, nullptr);
        std::vector<JoinTeamPendingsResponse> requests;
        for (const Json& request : reply.data.items())
            requests.push_back(JoinTeamPendingsResponse::From(request));
        // Null comes with true when nobody is waiting and with false when the read failed, so test
        // the flag before the pointer. The pointer is to a local list and must not be kept after
        // the callback.
        callback(true, requests.empty() ? nullptr : &requests);
    });
}

// Changes neither the stored requests nor the badge; ReduceChatRequestsFromTeamValue lowers the
// badge before the next chat read counts again.
void TeamsManager::AcceptPendingRequest(int requestId, Callback<bool> callback)
{
    Send(JOIN_APPROVE, {requestId}, [callback](const TeamReply& reply) { callback(reply.isSuccess); });
}

// Leaves the stored requests and the badge alone, as accepting does.
void TeamsManager::DeclinePendingRequest(int requestId, Callback<bool> callback)
{
    Send(JOIN_DECLINE, {requestId}, [callback](const TeamReply& reply) { callback(reply.isSuccess); });
}

} // namespace rummage
