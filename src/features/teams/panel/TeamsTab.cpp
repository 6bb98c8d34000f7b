#include "features/teams/panel/TeamsTab.h"

#include "economy/counters/CoinCounter.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/panel/TeamsPanel.h"
#include "home/HomeHooks.h"
#include "home/MainScreen.h"
#include "home/NavBar.h"

namespace rummage {
namespace {

using PanelType = MainScreen::PanelType;

TeamsPanel& TeamsTab()
{
    return *static_cast<TeamsPanel*>(MainScreen::instance().GetPanel(PanelType::TEAMS));
}

Ref<Panel> CreateTeamsTab(Object& page)
{
    MainScreen& screen = MainScreen::instance();
    const Ref<TeamsPanel> tab = Templates::Instantiate<TeamsPanel>("TeamsPanel", page);
    tab->Init({.onCoinSpark = [&screen] { screen.coinCounter()->PlayFeedback(true); },
        .coinBarPosition = [&screen] { return screen.coinCounter()->object().Find("Icon")->position(); },
        .onReduceLivesRequestsNotification = [] { TeamsManager::instance().ReduceChatRequestsFromTeamValue(); },
        .onUserAsksForHelpNotification = [&screen] { screen.navBar().Refresh(screen.currentPanel()); }});
    MainScreen::OnSettingPanel.Subscribe(tab.get(), [tab = tab.get()](PanelType panel) {
        if (panel == PanelType::TEAMS || panel == PanelType::STORE)
            tab->didNotUsedSwipe = true;
    });
    return tab.get();
}

} // namespace

void InstallTeamsTab(TeamsManager& teams)
{
    HomeHooks::tabs.Fill("teams",
        {.create = CreateTeamsTab,
            .onScrolledTo = [](bool isSelected) { TeamsTab().UserScrolledToPanel(isSelected); },
            .onSwipeStarted = [] { TeamsTab().UserStartToScroll(); },
            .onSwipeEnded = [] { TeamsTab().UserEndToScroll(); }});
    HomeHooks::tabBadges.Fill(
        "askLives", [&teams] { return TeamsManager::teamId() != 0 && teams.CanAskForLives() ? "!" : ""; });
    HomeHooks::tabBadges.Fill("notInTeam",
        [&teams] { return teams.status() != TeamsStatus::LOCKED && TeamsManager::teamId() == 0 ? "!" : ""; });
}

} // namespace rummage
