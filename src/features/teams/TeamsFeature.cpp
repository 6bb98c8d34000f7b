#include "features/teams/TeamsFeature.h"

#include "backend/cloud/SaveProgressManager.h"
#include "backend/server/ServerHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/teams/InfoMessage.h"
#include "features/teams/TeamChatKinds.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/panel/TeamsPanel.h"
#include "features/teams/popups/TeamsConfirmPopups.h"
#include "features/teams/popups/TeamsInfoPopup.h"
#include "features/teams/rows/TeamListElement.h"
#include "features/teams/rows/TeamMemberListElement.h"
#include "home/HomeHooks.h"
#include "gameflow/GameScreenHooks.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

/// The app-open reply has put the player's team into the profile.
void ReadOwnTeamAtOpen(TeamsManager& teams)
{
    if (TeamsManager::teamId() == 0)
        return;
    teams.ReadTeam({}, 0, false);
    teams.forceChatReadCall = true;
    TeamsManager::OnTeamRefreshWanted.Raise(true);
}

/// What the next screen shows of the team is asked for while the game screen fades out.
void ReadOwnTeamAfterLevel(TeamsManager& teams)
{
    if (TeamsManager::teamId() == 0)
        return;
    TeamsManager::OnTeamRefreshWanted.Raise(false);
    teams.ReadTeam({}, 0, true);
}

} // namespace

void InstallTeams(Scene& scene)
{
    Components::Register<InfoMessage>();
    Components::Register<TeamsPanel>();
    Components::Register<TeamListElement>();
    Components::Register<TeamMemberListElement>();
    Components::Register<TeamsInfoPopup>();
    Components::Register<TeamsSureLeaveTeamPopup>();
    Components::Register<TeamsSureKickMemberPopup>();
    Components::Register<TeamsChangePopup>();
    TeamChatKinds::AddAll();

    auto& teams = scene.AddManager<TeamsManager>();
    // A player who joins has a new team to keep in the cloud save.
    TeamsManager::OnJoined.Subscribe(&teams, [] { SaveProgressManager::instance().TrySync(); });

    LevelHooks::unlocks.Fill("teams", teams, &TeamsManager::TryToUnlock);
    GameScreenHooks::leaving.Fill("teams", teams, ReadOwnTeamAfterLevel);
    ServerHooks::appOpenPlayer.Fill("teams", teams, ReadOwnTeamAtOpen);
    HomeHooks::tabBadges.Fill("askLives", [&teams] {
        return TeamsManager::teamId() != 0 && teams.CanAskForLives() ? "!" : "";
    });
    HomeHooks::tabBadges.Fill("notInTeam", [&teams] {
        return teams.status() != TeamsStatus::LOCKED && TeamsManager::teamId() == 0 ? "!" : "";
    });
}

} // namespace rummage
