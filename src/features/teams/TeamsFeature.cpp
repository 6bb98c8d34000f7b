/*
 * Wires teams into the game at start-up: it registers the component types, fills the chat kinds,
 * adds the TeamsManager to the scene and ties it to the level, game screen and server hooks. Two
 * of those hooks run the handlers here, which read the player's own team again when the app-open
 * reply arrives and when a level is left. The manager has to be added before the hooks, the tab
 * and the home part, since each is given a reference to it.
 */
#include "features/teams/TeamsFeature.h"

#include "backend/cloud/SaveProgressManager.h"
#include "backend/server/ServerHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/teams/InfoMessage.h"
#include "features/teams/TeamChatKinds.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/bank/LivesBank.h"
#include "features/teams/chat/TeamChatAskForElement.h"
#include "features/teams/chat/TeamChatJoinRequestElement.h"
#include "features/teams/chat/TeamChatMessageElement.h"
#include "features/teams/chat/TeamChatRows.h"
#include "features/teams/league/TeamsHome.h"
#include "features/teams/league/TeamsLeaguesUpdateOverlay.h"
#include "features/teams/panel/TeamsPanel.h"
#include "features/teams/panel/TeamsTab.h"
#include "features/teams/popups/TeamsChatPopups.h"
#include "features/teams/popups/TeamsChooseBadgePopup.h"
#include "features/teams/popups/TeamsConfirmPopups.h"
#include "features/teams/popups/TeamsInfoPopup.h"
#include "features/teams/popups/TeamsJoinPopup.h"
#include "features/teams/rows/TeamListElement.h"
#include "features/teams/rows/TeamMemberListElement.h"
#include "gameflow/GameScreenHooks.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

/// The app-open reply has put the player's team into the profile.
void ReadOwnTeamAtOpen(TeamsManager& teams)
{
    // A team id of 0 means no team, so there is nothing to read and no listener is told.
    if (TeamsManager::teamId() == 0)
        return;
    teams.ReadTeam({}, 0, false);
    // Set here but not after a level: only the app-open handler forces a chat read.
    teams.forceChatReadCall = true;
    TeamsManager::OnTeamRefreshWanted.Raise();
}

/// What the next screen shows of the team is asked for while the game screen fades out.
void ReadOwnTeamAfterLevel(TeamsManager& teams)
{
    if (TeamsManager::teamId() == 0)
        return;
    // Raised before the team is read, the reverse of the order at app open, so listeners here
    // cannot count on the new team data.
    TeamsManager::OnTeamRefreshWanted.Raise();
    teams.ReadTeam({}, 0, true);
}

} // namespace

void InstallTeams(Scene& scene)
{
    // Every component type that the feature registers is in this block, ahead of the manager and
    // the installers.
    Components::Register<InfoMessage>();
    Components::Register<TeamsPanel>();
    Components::Register<TeamListElement>();
    Components::Register<TeamMemberListElement>();
    Components::Register<TeamsInfoPopup>();
    Components::Register<TeamsSureLeaveTeamPopup>();
    Components::Register<TeamsSureKickMemberPopup>();
    Components::Register<TeamsChangePopup>();
    Components::Register<TeamsChatSendMessagePopup>();
    Components::Register<TeamsSureRemoveMessagePopup>();
    Components::Register<TeamChatInfoElement>();
    Components::Register<TeamChatMessageElement>();
    Components::Register<TeamChatMyMessageElement>();
    Components::Register<TeamChatAskForElement>();
    Components::Register<TeamChatJoinRequestElement>();
    Components::Register<TeamsJoinPopup>();
    Components::Register<TeamsChooseBadgePopup>();
    Components::Register<TeamsLeaguesUpdateOverlay>();
    // Must come before anything that looks a kind up to set its row or count: Find would answer
    // null before this call, and a later call would replace the records and wipe what was set.
    TeamChatKinds::AddAll();
    TeamChatRows::AddAll();

    // The reference is handed to the hooks and installers below, so the manager must outlive their
    // use of it.
    auto& teams = scene.AddManager<TeamsManager>();
    // A player who joins has a new team to keep in the cloud save.
    TeamsManager::OnJoined.Subscribe(&teams, [] { SaveProgressManager::instance().TrySync(); });

    LevelHooks::unlocks.Fill("teams", teams, &TeamsManager::TryToUnlock);
    // The handlers are free functions that get the manager as their argument, while the unlock
    // hook above is filled with a member function.
    GameScreenHooks::leaving.Fill("teams", teams, ReadOwnTeamAfterLevel);
    ServerHooks::appOpenPlayer.Fill("teams", teams, ReadOwnTeamAtOpen);
    InstallTeamsTab(teams);
    InstallTeamsHome(teams);
    // Unlike the two installers before it, this one is not handed the manager.
    InstallLivesBank();
}

} // namespace rummage
