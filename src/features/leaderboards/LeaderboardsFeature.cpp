/*
 * Connects the leaderboards to the rest of the game through hooks. Installing adds the manager to
 * the scene, gives it a medal on each run of the victory step, and hands the home screen a factory
 * for the tab along with its scroll and swipe handlers.
 */
#include "features/leaderboards/LeaderboardsFeature.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "features/leaderboards/LeaderboardsManager.h"
#include "features/leaderboards/LeaderboardsPanel.h"
#include "home/HomeHooks.h"
#include "home/MainScreen.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

// The cast is unchecked, so the panel in the LEADERBOARDS slot must be the one that CreateTab
// makes.
LeaderboardsPanel& Tab()
{
    return *static_cast<LeaderboardsPanel*>(MainScreen::instance().GetPanel(MainScreen::PanelType::LEADERBOARDS));
}

Ref<Panel> CreateTab(Object& page)
{
    return Templates::Instantiate<LeaderboardsPanel>("LeaderboardsPanel", page).get();
}

} // namespace

void InstallLeaderboards(Scene& scene)
{
    Components::Register<LeaderboardsPanel>();
    auto& leaderboards = scene.AddManager<LeaderboardsManager>();
    // The step keeps a reference to the manager, which must therefore outlive the hook.
    LevelHooks::victorySteps.Fill("medals", [&leaderboards](Level&) { leaderboards.AddMedals(1); });
    HomeHooks::tabs.Fill("leaderboards",
        {.create = CreateTab,
            .onScrolledTo = [](bool isSelected) { Tab().UserScrolledToPanel(isSelected); },
            .onSwipeStarted = [] { Tab().UserStartToScroll(); },
            .onSwipeEnded = [] { Tab().UserEndToScroll(); }});
}

} // namespace rummage
