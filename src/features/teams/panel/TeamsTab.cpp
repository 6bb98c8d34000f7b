/*
 * Connects the teams feature to the home screen and the economy through hooks. InstallTeamsTab
 * only registers functions; the hooks call them later, so the TeamsManager whose reference they
 * capture must outlive them. CreateTeamsTab builds the panel and hands it callbacks into the coin
 * counter and the navigation bar, while the scroll and swipe hooks find the panel again through
 * MainScreen.
 */
#include "features/teams/panel/TeamsTab.h"

#include "app/windows/PopupManager.h"
#include "economy/EconomyHooks.h"
#include "economy/counters/CoinCounter.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/panel/ChatCoins.h"
#include "features/teams/panel/TeamsPanel.h"
#include "gameflow/wallet/LivesOfferHooks.h"
#include "home/HomeHooks.h"
#include "home/MainScreen.h"
#include "home/NavBar.h"

namespace rummage {
namespace {

using PanelType = MainScreen::PanelType;

// The cast is unchecked: it relies on the TEAMS slot holding what CreateTeamsTab returned, and on
// that panel existing by the time a hook calls.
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
    // STORE raises the flag as well as TEAMS; a switch to another panel leaves it as it was.
    MainScreen::OnSettingPanel.Subscribe(tab.get(), [tab = tab.get()](PanelType panel) {
        if (panel == PanelType::TEAMS || panel == PanelType::STORE)
            tab->didNotUsedSwipe = true;
    });
    return tab.get();
}

/// Outside a level: to the chat, or to the invitation first for a player with no team yet.
bool LeadToMates(TeamsManager& teams)
{
    // A team id of 0 means no team. Membership is tested before the unlock, so a member reaches
    // the chat whatever isUnlocked() says. False tells the caller that nothing was opened.
    if (TeamsManager::teamId() != 0) {
        MainScreen::instance().ForceTeamsPanel();
        return true;
    }
    if (!teams.isUnlocked())
        return false;
    // TeamsJoinPopup hides its close button when it gets parameters without "close_available", so
    // the flag has to be passed here.
    PopupManager::instance().Show(teams.isTeamRecommendationEnabled() ? "teamsSuggestion" : "teamsJoin",
        {&teams,
            [](bool canceled) {
                if (!canceled)
                    MainScreen::instance().ForceTeamsPanel();
            }},
        {{"close_available", true}});
    return true;
}

} // namespace

void InstallTeamsTab(TeamsManager& teams)
{
    HomeHooks::tabs.Fill("teams",
        {.create = CreateTeamsTab,
            .onScrolledTo = [](bool isSelected) { TeamsTab().UserScrolledToPanel(isSelected); },
            .onSwipeStarted = [] { TeamsTab().UserStartToScroll(); },
            .onSwipeEnded = [] { TeamsTab().UserEndToScroll(); }});
    // The level handed over is one above minimumLevel(): a minimum of 20 is given as 21.
    LivesOfferHooks::mates.Fill([&teams] {
        return LivesFromMates{.isUnlocked = teams.isUnlocked(),
            .hasMates = TeamsManager::teamId() != 0,
            .unlockLevel = teams.minimumLevel() + 1,
            .ask = [&teams] { return LeadToMates(teams); }};
    });
    EconomyHooks::coinsNotYetShown.Fill("teamChat", &ChatCoins::coinsInFlight);
    // An empty string stands for no badge. This badge needs a team and "notInTeam" needs none, so
    // the two conditions never hold together.
    HomeHooks::tabBadges.Fill(
        "askLives", [&teams] { return TeamsManager::teamId() != 0 && teams.CanAskForLives() ? "!" : ""; });
    HomeHooks::tabBadges.Fill("notInTeam",
        [&teams] { return teams.status() != TeamsStatus::LOCKED && TeamsManager::teamId() == 0 ? "!" : ""; });
}

} // namespace rummage
