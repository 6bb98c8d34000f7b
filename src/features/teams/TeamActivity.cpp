/*
 * Gathers the facts of one report in a value: a factory copies the team's record into it, chained
 * modifiers adjust it, and Parameters turns it into Json. The team's fields are fixed when the
 * factory runs, while the account's totals and the join time are read from the profile only when
 * the report is built.
 */
#include "features/teams/TeamActivity.h"

#include "analytics/AnalyticsManager.h"
#include "base/JSONUtils.h"
#include "features/teams/TeamsManager.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/social/ProfileTeams.h"

namespace rummage {

TeamActivity TeamActivity::OfMyTeam(std::string action)
{
    const TeamsManager& teams = TeamsManager::instance();
    TeamActivity activity{std::move(action), teams.myTeamDetails()};
    // Overrides the id in the copy only; the manager's own details stay as they are.
    activity.team.team_id = TeamsManager::teamId();
    activity.isTeamPublic = teams.isMyTeamPublic();
    return activity;
}

TeamActivity TeamActivity::OfJoinedTeam()
{
    const TeamsManager& teams = TeamsManager::instance();
    TeamActivity activity{"join", teams.currTeamDetails()};
    activity.isTeamPublic = teams.isCurrentTeamPublic();
    return activity;
}

TeamActivity TeamActivity::OfLeftTeam(const ReadTeamResponse& team)
{
    TeamActivity activity{"left", team};
    // An empty type counts as open, so only a non-empty type other than "open" reports false.
    activity.isTeamPublic = team.team_type.empty() || team.team_type == "open";
    return activity;
}

// Returns the object itself for chaining. On a temporary, the chain must end in the same
// statement, since a kept reference would dangle.
TeamActivity& TeamActivity::WithRequest(int reqId)
{
    requestId = reqId;
    return *this;
}

TeamActivity& TeamActivity::AsDeclined()
{
    // An empty optional leaves the parameter out, which differs from reporting false.
    isTeamPublic.reset();
    isUserApprove = false;
    return *this;
}

TeamActivity& TeamActivity::WithoutLifeTotals()
{
    hasLifeTotals = false;
    return *this;
}

Json TeamActivity::Parameters() const
{
    const ProfileServer& account = Profile::instance().server();
    Json parameters
        = Json::Object({{"teamID", std::to_string(team.team_id)}, {"adminId", std::to_string(team.owner_light_id)},
            {"userLightId", std::to_string(TeamsManager::userLightId())}, {"action", action}});
    // Tests presence, not value: a request id of 0 is still reported, as is an isTeamPublic of
    // false below.
    if (requestId)
        parameters.Set("requestID", std::to_string(*requestId));
    parameters.Set("teamSize", team.members_total);
    parameters.Set("creationDate", JSONUtils::EncodeDate(team.created));
    // The account's friendly id stands for the token, which is never reported.
    parameters.Set("token", account.friendlyId);
    parameters.Set("playerNickname", account.nickname);
    if (hasLifeTotals) {
        parameters.Set("totalLiveReceived", account.helpReceived);
        parameters.Set("totalLiveSent", account.helpSent);
    }
    if (isTeamPublic)
        parameters.Set("isTeamPublic", *isTeamPublic);
    parameters.Set("isUserApprove", isUserApprove);
    // DateTime::MIN means that no join time is known, and then the parameter is left out.
    if (const DateTime joined = Profile::instance().teams().joinTeamTime; joined != DateTime::MIN)
        parameters.Set("teamJoinDate", JSONUtils::EncodeDate(joined));
    return parameters;
}

void TeamActivity::Report() const
{
    AnalyticsManager::ReportEvent("teamActivity", Parameters());
}

} // namespace rummage
