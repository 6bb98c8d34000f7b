/*
 * Keeps the player's membership in the saved profile and the last reads of team records in memory,
 * and changes them on a join, a leave, the server's not-in-team answer or a cloud restore.
 * Requests built on Send get their reply after that answer has been tested, so an operation's
 * handler may run when the membership has already ended. A read of the player's own team is
 * compared with the saved league. A difference leaves a flag and two league numbers, which the
 * home screen takes once. Setters change the profile in memory only; the longer operations save it
 * themselves.
 */
#include "features/teams/TeamsManager.h"

#include "analytics/AnalyticsManager.h"
#include "backend/OnlineTimeManager.h"
#include "backend/cloud/SaveProgressManager.h"
#include "backend/server/ServerManager.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/scene/Time.h"
#include "features/teams/TeamChatKinds.h"
#include "features/teams/TeamEndpoints.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/economy/ProfileLives.h"
#include "profile/social/ProfileTeams.h"
#include "social/Censorship.h"

namespace rummage {
namespace {

ProfileTeams& Entry()
{
    return Profile::instance().teams();
}

/// "ddMMyyyy" of a unix time in seconds, UTC.
std::string LeagueWeekId(int64_t seconds)
{
    // The date of the last weekly roll names the league week. A record not yet read has time 0 and
    // gives "01011970".
    return DateTime::FromUnixSeconds(double(seconds)).ToString("ddMMyyyy");
}

std::string FinalStatus(int from, int to)
{
    // Leagues are better the higher their number: 2 to 3 is a promotion, 3 to 3 a stay, 3 to 2 a
    // demotion.
    return to > from ? "promotion" : to == from ? "stay" : "demotion";
}

} // namespace

void TeamsManager::Init()
{
    Censorship::instance().Load();
    StartStatus();
    ListenForRestores();
    // These answers arrive through an event and not through Send, so the not-in-team test has to
    // be made here as well. An accepted claim of a sale gift raises nothing.
    ServerManager::OnTeamAnswered.Subscribe(this, [this](const TeamAnswer& answer, int code) {
        // A chest note's claim is the team chest's to read.
        if (answer.kind != TeamAnswer::Kind::GIVE && answer.kind != TeamAnswer::Kind::CLAIM_SALE_GIFT)
            return;
        if (code != ResultCode::ACCEPTED_RESPONSE_CLIENT)
            CheckIfNotInTeamCode(code);
        else if (answer.kind == TeamAnswer::Kind::GIVE)
            OnHelpSent.Raise();
    });
    if (teamId() != 0) {
        Profile::instance().server().isNameSetManual = true;
        Profile::Save();
    }
    m_initialized = true;
}

void TeamsManager::Update()
{
    // The base update can change the status, so it is read on both sides. Time counts only in
    // frames that begin and end active, which keeps time spent locked or offline out of the
    // request intervals.
    const bool wasActive = status() == Status::ACTIVE;
    TimedFeatureManager::Update();
    if (!wasActive || status() != Status::ACTIVE)
        return;
    m_readTeamTimer += Time::unscaledDeltaTime();
    m_readJoinPendingsTimer += Time::unscaledDeltaTime();
    UpdateInbox();
}

void TeamsManager::Lock()
{
    SetStatus(Status::LOCKED);
    Profile::Save();
}

void TeamsManager::RefreshData()
{
    TryToUnlock();
    RefreshStatus();
    if (!isUnlocked())
        return;
    // The restored save may hold no team while memory still has the record of the one before,
    // which would go on answering isUserTeamLeader.
    if (teamId() == 0) {
        m_myTeamDetails = {};
        return;
    }
    // Team 0 asks for the player's own team, and skipping the interval sends the read at once. Its
    // reply also corrects a restored team id that the server no longer agrees with.
    ReadTeam({}, 0, false);
    forceChatReadCall = true;
    OnTeamRefreshWanted.Raise();
}

bool TeamsManager::isTeamRecommendationEnabled() const
{
    return Config::instance().GetValue(Key("teamRecommendationEnabled"), false);
}

bool TeamsManager::islockedMax5Leagues() const
{
    return Config::instance().GetValue(Key("lockedMax5Leagues"), false);
}

int TeamsManager::teamId()
{
    return Entry().teamId;
}

void TeamsManager::setTeamId(int id)
{
    Entry().teamId = id;
}

int TeamsManager::userLightId()
{
    return Entry().userLightId;
}

void TeamsManager::setUserLightId(int id)
{
    Entry().userLightId = id;
}

DateTime TeamsManager::joinTime()
{
    return Entry().joinTeamTime;
}

bool TeamsManager::IsPublic(const ReadTeamResponse& team)
{
    return team.team_type.empty() || team.team_type == "open";
}

bool TeamsManager::isUserTeamLeader() const
{
    // Both zero tests are needed: an unread record and a player without a light id would otherwise
    // match as 0 == 0 and make a leader of anyone.
    return m_myTeamDetails.team_id != 0 && userLightId() != 0 && m_myTeamDetails.owner_light_id == userLightId();
}

TimeSpan TeamsManager::timeRemainingForNextLeagueUpdate() const
{
    const DateTime next = DateTime::FromUnixSeconds(double(m_myTeamDetails.team_league_last_update))
        + DURATION_TIME_FOR_TEAM_LEAGUE_UPDATE;
    // A roll 3 days ago leaves 4 days; one 8 days ago would give minus 1 day and is raised to
    // zero.
    return std::max(next - OnlineTimeManager::instance().utcNow(), TimeSpan::ZERO);
}

TimeSpan TeamsManager::TimeFromLastAskForLives() const
{
    // Measured with now(), not utcNow(), so the time given to setLastAskedForLivesTime must come
    // from the same local clock, or the wait shifts by the time zone's offset.
    return OnlineTimeManager::instance().now() - Entry().lastAskedForLivesTime;
}

void TeamsManager::setLastAskedForLivesTime(DateTime time)
{
    Entry().lastAskedForLivesTime = time;
}

bool TeamsManager::CanAskForLives() const
{
    // Both limits are strict: at exactly 4 hours the player still waits, and with 9 vouchers it
    // may ask but with 10 it may not.
    return TimeFromLastAskForLives() > TimeSpan::FromHours(4)
        && Profile::instance().lives().vouchers.size() < size_t{MAX_VOUCHERS_TO_ASK};
}

// Unlike SetLeft, this neither saves nor empties the team's record. Listeners see whatever team id
// the caller has set by then.
void TeamsManager::ForceOnLeavedTeam()
{
    Entry().joinTeamTime = DateTime::MIN;
    OnLeaved.Raise();
}

bool TeamsManager::CheckIfNotInTeamCode(int code)
{
    if (code != TeamEndpoints::NOT_IN_TEAM_ERROR_CODE)
        return false;
    // Membership is cleared and saved before the event, so listeners that read teamId already find
    // 0.
    Entry().joinTeamTime = DateTime::MIN;
    setTeamId(0);
    Profile::Save();
    OnLeaved.Raise();
    return true;
}

// Raises no event: the callers raise OnJoined afterwards, when listeners can read the new ids.
void TeamsManager::SetJoined(int team, int lightId)
{
    setTeamId(team);
    setUserLightId(lightId);
    Entry().joinTeamTime = OnlineTimeManager::instance().utcNow();
    // The league of the old team must not read as a change of the new one.
    Entry().lastUpdateTeamLeague = 0;
    Entry().teamLeague = 0;
    Profile::Save();
}

void TeamsManager::SetLeft()
{
    setTeamId(0);
    Entry().lastUpdateTeamLeague = 0;
    Entry().teamLeague = 0;
    Profile::Save();
    m_myTeamDetails = {};
    Entry().joinTeamTime = DateTime::MIN;
    OnLeaved.Raise();
}

void TeamsManager::SyncTeamLeagueChange(const ReadTeamResponse& data)
{
    ProfileTeams& entry = Entry();
    // A changed roll time marks the change, not a changed league, so a week that ends in the same
    // league counts too. With 1000 and league 3 saved, a read of 2000 and league 4 gives 3 to 4. A
    // saved time of 0 means nothing to compare with, as after a join: that read only stores its
    // values. Several missed rolls show as one change.
    if (entry.teamId != 0 && entry.teamId == data.team_id && entry.lastUpdateTeamLeague != 0
        && entry.lastUpdateTeamLeague != data.team_league_last_update) {
        m_teamLeagueHasBeenUpdated = true;
        m_fromTeamLeague = entry.teamLeague;
        m_toTeamLeague = data.team_league;
        // The report reads m_myTeamDetails and not `data`, so the caller must have stored the new
        // record first.
        ReportTeamLeagueEvent();
    }
    entry.lastUpdateTeamLeague = data.team_league_last_update;
    entry.teamLeague = data.team_league;
    Profile::Save();
}

void TeamsManager::ReportTeamLeagueEvent() const
{
    const ReadTeamResponse& team = m_myTeamDetails;
    Json parameters = Json::Object({{"teamID", std::to_string(team.team_id)}, {"teamSize", team.members_total},
        {"creationDate", JSONUtils::EncodeDate(team.created)},
        {"teamLeagueID", LeagueWeekId(team.team_league_last_update)},
        {"finalStatus", FinalStatus(m_fromTeamLeague, m_toTeamLeague)}, {"teamLeague", team.team_league},
        {"demotionTarget", team.team_league_thresholds_down}, {"promotionTarget", team.team_league_thresholds_up}});
    if (joinTime() != DateTime::MIN)
        parameters.Set("teamJoinDate", JSONUtils::EncodeDate(joinTime()));
    AnalyticsManager::ReportEvent("teamLeague", std::move(parameters));
}

bool TeamsManager::IsGoingToShowPopup() const
{
    return isUnlocked() && !Entry().showedPopupForFirstUnlocked;
}

bool TeamsManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    // Recorded and saved before the caller shows anything, so closing the game during the
    // invitation does not bring it back.
    Entry().showedPopupForFirstUnlocked = true;
    Profile::Save();
    return true;
}

bool TeamsManager::IsGoingToMoveToTeamsPanel() const
{
    // A change found sooner than 7 days after joining keeps its flag and can be taken later in the
    // session.
    return m_teamLeagueHasBeenUpdated
        && OnlineTimeManager::instance().utcNow() - joinTime() >= DURATION_TIME_FOR_TEAM_LEAGUE_UPDATE;
}

bool TeamsManager::HandleMoveToTeamsPanel()
{
    if (!IsGoingToMoveToTeamsPanel())
        return false;
    // Only the flag is cleared; the two league numbers stay for the overlay, which plays after
    // this returns.
    m_teamLeagueHasBeenUpdated = false;
    return true;
}

Json TeamsManager::GetAnalyticsParams() const
{
    return Json::Object({{"teamLeagueID", LeagueWeekId(m_myTeamDetails.team_league_last_update)},
        {"teamLeague", m_myTeamDetails.team_league}});
}

Json TeamsManager::GetLevelEndedAnalyticsParams(const Level& level, bool /*victory*/) const
{
    if (level.mode() != LevelMode::STANDARD || teamId() == 0)
        return {};
    return GetAnalyticsParams();
}

void TeamsManager::Send(
    const TeamEndpoint& endpoint, std::initializer_list<Json> values, std::function<void(const TeamReply&)> handle)
{
    // `endpoint` is captured by reference and read again when the reply comes, so it must outlive
    // the request: never pass a temporary. `values` must follow the order of the endpoint's keys.
    ServerManager::instance().AddRequest(
        endpoint.path, endpoint.Body(values), this,
        [this, &endpoint, handle = std::move(handle)](const ServerReply& reply) {
            TeamReply read{reply.code, endpoint.IsSuccess(reply.code), false, reply.data};
            // Runs before `handle`, which therefore finds teamId at 0 and OnLeaved already raised
            // when the player is in no team. The handler is still called, so its callback gets an
            // answer.
            if (endpoint.testsNotInTeam)
                read.isNotInTeam = CheckIfNotInTeamCode(reply.code);
            if (handle)
                handle(read);
        },
        endpoint.timeout);
}

} // namespace rummage
