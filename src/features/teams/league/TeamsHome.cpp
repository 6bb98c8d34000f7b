/*
 * Offers two things to the home tab: the overlay for a change of league and the invitation to
 * teams. InstallTeamsHome enters each under one key in two hooks, one that tries to show it and
 * one that tells whether it is waiting. The show functions return false when the manager has
 * nothing for them.
 */
#include "features/teams/league/TeamsHome.h"

#include "app/windows/PopupManager.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/league/TeamsLeaguesUpdateOverlay.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"

namespace rummage {
namespace {

constexpr std::string_view OVERLAY = "TeamsLeaguesUpdateOverlay";

TeamsLeaguesUpdateOverlay& Overlay(HomePanel& home)
{
    Object& parent = home.overlayParent();
    // One overlay is made per parent and used again.
    if (Object* made = parent.Find(OVERLAY))
        return *made->Get<TeamsLeaguesUpdateOverlay>();
    TeamsLeaguesUpdateOverlay& overlay = *Templates::Instantiate<TeamsLeaguesUpdateOverlay>(OVERLAY, parent);
    // The name is what Find looks for above, so without it another overlay could be made each
    // time.
    overlay.object().setName(std::string(OVERLAY));
    // Init must come before Animate, which uses the animator that Init finds.
    overlay.Init();
    return overlay;
}

bool ShowLeagueUpdate(TeamsManager& teams, HomePanel& home)
{
    if (!teams.HandleMoveToTeamsPanel())
        return false;
    Overlay(home).Animate(teams.fromTeamLeague(), teams.toTeamLeague());
    return true;
}

bool ShowInvitation(TeamsManager& teams)
{
    if (!teams.HandlePopup())
        return false;
    const auto onClosed = [](bool canceled) {
        // Only a popup closed without cancelling leads to the teams panel.
        if (!canceled)
            MainScreen::instance().ForceTeamsPanel();
    };
    PopupManager::instance().Show(
        teams.isTeamRecommendationEnabled() ? "teamsSuggestion" : "teamsJoin", {&teams, onClosed});
    return true;
}

} // namespace

void InstallTeamsHome(TeamsManager& teams)
{
    HomeHooks::autoPopups.Fill("teamsLeagueUpdate", teams, ShowLeagueUpdate);
    HomeHooks::pendingPopups.Fill("teamsLeagueUpdate", teams, &TeamsManager::IsGoingToMoveToTeamsPanel);
    HomeHooks::autoPopups.Fill("teamsJoin", teams, ShowInvitation);
    HomeHooks::pendingPopups.Fill("teamsJoin", teams, &TeamsManager::IsGoingToShowPopup);
}

} // namespace rummage
