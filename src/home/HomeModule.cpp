/*
 * Joins the home tab to the main screen. It registers the component types, fills the "home" tab
 * slot with one callback that builds the panel and one that reports scrolling to it, and then has
 * the panel and the features fill their own slots. The two callbacks are only stored here and run
 * when the tab is made or scrolled to.
 */
#include "home/HomeModule.h"

#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "home/HomeAds.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/HomeStore.h"
#include "home/MainScreen.h"
#include "home/NavBar.h"
#include "home/itempacks/HomeItemPacks.h"
#include "home/play/BadgeController.h"
#include "home/play/HomePanelLevelCounter.h"
#include "home/play/MainScreenSeasonalEventHandler.h"
#include "home/play/PlayButtonElement.h"
#include "home/prompts/BackendPrompts.h"
#include "home/prompts/HomeIntros.h"
#include "home/prompts/ProfilePrompts.h"
#include "home/prompts/SuperBoosterPrompts.h"
#include "home/settings/SettingsPopup.h"
#include "home/updates/UpdatePrompts.h"

namespace rummage {

void InstallHome(Scene&)
{
    Components::Register<MainScreen, NavBar, HomePanel, SettingsPopup>();
    Components::Register<BadgeController, HomePanelLevelCounter, MainScreenSeasonalEventHandler, PlayButtonElement>();

    // onScrolledTo reaches the panel through its singleton, not through the object that create
    // returned, so the panel has to exist before the first scroll is reported.
    HomeHooks::tabs.Fill("home",
        {.create = [](Object& page) { return Templates::Instantiate<HomePanel>("HomePanel", page); },
            .onScrolledTo = [](bool isSelected) { HomePanel::instance().UserScrolledToPanel(isSelected); }});
    HomePanel::FillOwnSlots();
    HomeAds::Install();
    InstallBackendPrompts();
    InstallHomeIntros();
    InstallHomeItemPacks();
    InstallProfilePrompts();
    InstallHomeStore();
    InstallUpdatePrompts();
    InstallSuperBoosterPrompts();
}

} // namespace rummage
