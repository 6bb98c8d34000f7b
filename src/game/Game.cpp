/*
 * Fills a scene with the few managers that loading needs, the loader that drives them and the
 * picture that shows its progress; the loader installs the rest over the following frames.
 */
#include "game/Game.h"

#include "analytics/attribution/AppsFlyerInitializer.h"
#include "analytics/services/BrazeServicesInitializer.h"
#include "analytics/services/EngineAnalytics.h"
#include "base/managers/InitializationManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "game/EngineServicesInitializer.h"
#include "game/Loader.h"
#include "game/LoadingUI.h"
#include "game/SplashScreen.h"
#include "segmentation/BrazeFeatureFlags.h"
#include "segmentation/EngineRemoteConfig.h"
#include "segmentation/RemoteConfigManager.h"

namespace rummage {
namespace {

/// The loader starts these itself, before the main scene's managers exist.
void AddOutsideServices(Scene& scene)
{
    scene.AddManager<AppsFlyerInitializer>();
    scene.AddManager<BrazeServicesInitializer>();
    scene.AddManager<EngineAnalytics>();
    scene.AddManager<EngineRemoteConfig>();
    scene.AddManager<BrazeFeatureFlags>();
    scene.AddManager<RemoteConfigManager>();
    scene.AddManager<EngineServicesInitializer>();
}

} // namespace

void StartGame(Scene& scene)
{
    // These two types are registered ahead of the template made below.
    Components::Register<LoadingUI, SplashScreen>();
    scene.AddManager<InitializationManager>();
    AddOutsideServices(scene);
    // LoadingUI destroys itself in an update that finds no loader alive, so the loader is added
    // before the picture is made.
    scene.AddManager<Loader>();
    Templates::Instantiate("Loading", scene.root());
}

} // namespace rummage
