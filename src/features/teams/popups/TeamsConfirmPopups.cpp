/*
 * Asks the player to confirm leaving a team, removing a member or changing teams, then sends the
 * request and reports the outcome to the team's activity. The popups share one pattern: a closing
 * button cancels, "YesButton" shows the busy overlay and calls TeamsManager, and the answer hides
 * the overlay before anything else is shown. Where a team is left, its details are copied before
 * the request, since the report needs them afterwards.
 */
#include "features/teams/popups/TeamsConfirmPopups.h"

#include "app/windows/transitions/BusyOverlay.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "features/teams/TeamActivity.h"
#include "features/teams/TeamsHooks.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/popups/TeamsMessages.h"
#include "social/TeamBadgeElement.h"

namespace rummage {
namespace {

// The three names are treated alike, so a layout may use whichever it has for its cancelling
// buttons.
bool IsCloseButton(const std::string& name)
{
    return name == "NoButton" || name == "CloseButton" || name == "ButtonClose";
}

/// The team as it was, with the openness that it had: the leave's report comes after the manager has forgotten it.
ReadTeamResponse Remembered()
{
    return TeamsManager::instance().myTeamDetails();
}

} // namespace

// Leaving

void TeamsSureLeaveTeamPopup::OnShow(const Params&)
{
    // The warning about the team chest shows only while a team goal is running; both parts are set
    // on each show, so an earlier state does not linger.
    const bool isChestRunning = TeamsHooks::isTeamGoalRunning();
    Bind("QuitWarningPanel")->setActive(isChestRunning);
    Bind("TeamChestQuitText")->setActive(isChestRunning);
}

void TeamsSureLeaveTeamPopup::OnButtonClicked(const std::string& name)
{
    if (IsCloseButton(name))
        return Close(true);
    if (name != "YesButton")
        return;
    BusyOverlay::instance().Show(*this);
    // The capture's initialiser runs before LeaveTeam is called, so the lambda owns a copy of the
    // team as it was.
    TeamsManager::instance().LeaveTeam(
        {this, [this, former = Remembered()](bool success) { OnLeaveAnswer(success, former); }});
}

void TeamsSureLeaveTeamPopup::OnLeaveAnswer(bool success, const ReadTeamResponse& former)
{
    BusyOverlay::instance().Hide();
    if (!success) {
        Close(true);
        return TeamsMessages::ShowOops();
    }
    // Reported only after a successful answer, and from the copy taken before the request.
    TeamActivity::OfLeftTeam(former).Report();
    Close(false);
}

// Removing a member

void TeamsSureKickMemberPopup::OnShow(const Params& params)
{
    if (params.empty())
        return;
    m_idToKick = params.Get<int>("uid", 0);
    // With rich text off, markup typed into a nickname appears as plain characters. It is switched
    // off before the text is set.
    Bind<Text>("BodyText")->setRichText(false);
    Bind<Text>("BodyText")->setText(StringManager::FormatString("teamKickBody", params.Get<std::string>("nickname")));
}

void TeamsSureKickMemberPopup::OnButtonClicked(const std::string& name)
{
    if (IsCloseButton(name))
        return Close(true);
    if (name != "YesButton")
        return;
    BusyOverlay::instance().Show(*this);
    // The answer maps straight to the closing state: success closes confirmed, failure closes
    // cancelled. Only a success is reported as a kick.
    TeamsManager::instance().Kick({this,
                                      [this](bool success) {
                                          BusyOverlay::instance().Hide();
                                          Close(!success);
                                          if (success)
                                              TeamActivity::OfMyTeam("kick").Report();
                                      }},
        m_idToKick);
}

// Changing team

void TeamsChangePopup::OnInit()
{
    // The badge elements are initialised once here with 0 for badge and league; OnShow later
    // changes them to the real values.
    for (const char* side : {"CurrentTeamBadgeElement", "NewTeamBadgeElement"})
        Bind(side)->GetInChildren<TeamBadgeElement>()->Init(0, 0);
    for (const char* label : {"CurrentTeamNameText", "NewTeamNameText"})
        Bind<Text>(label)->setRichText(false);
}

void TeamsChangePopup::OnShow(const Params&)
{
    const TeamsManager& teams = TeamsManager::instance();
    // Fills one side of the comparison. It is called for the player's own team, then for the team
    // last read, so both sides are drawn by the same rules.
    const auto show = [this](const char* badge, const char* name, const ReadTeamResponse& team) {
        TeamBadgeElement& element = *Bind(badge)->GetInChildren<TeamBadgeElement>();
        element.ChangeBadge(team.badge);
        element.ChangeLeague(team.team_league);
        Bind<Text>(name)->setText(team.team_name);
    };
    show("CurrentTeamBadgeElement", "CurrentTeamNameText", teams.myTeamDetails());
    show("NewTeamBadgeElement", "NewTeamNameText", teams.currTeamDetails());
}

void TeamsChangePopup::OnButtonClicked(const std::string& name)
{
    if (IsCloseButton(name))
        return Close(true);
    if (name != "YesButton")
        return;
    BusyOverlay::instance().Show(*this);
    // Must be taken before JoinTeam: on success the player's own team is replaced by the new one,
    // and the leave report would lose its subject.
    const ReadTeamResponse former = Remembered();
    TeamsManager::instance().JoinTeam({this,
                                          [this, former](bool success) {
                                              // The old team's leave is reported before
                                              // OnJoinAnswer reports the join, so the two
                                              // activities go out in the order of the move.
                                              if (success)
                                                  TeamActivity::OfLeftTeam(former).WithoutLifeTotals().Report();
                                              OnJoinAnswer(success);
                                          }},
        TeamsManager::instance().currTeamDetails().team_id, true);
}

// Closes cancelled on either answer, so an opener can't tell from the closing whether the move
// took place. On success the team on show becomes the player's own in the manager.
void TeamsChangePopup::OnJoinAnswer(bool success)
{
    BusyOverlay::instance().Hide();
    Close(true);
    if (!success)
        return;
    TeamActivity::OfJoinedTeam().Report();
    TeamsManager::instance().setMyTeamDetails(TeamsManager::instance().currTeamDetails());
}

} // namespace rummage
