#include "game/Game.h"

#include "base/managers/InitializationManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "game/Loader.h"
#include "game/LoadingUI.h"
#include "game/SplashScreen.h"

namespace rummage {

void StartGame(Scene& scene)
{
    Components::Register<LoadingUI, SplashScreen>();
    scene.AddManager<InitializationManager>();
    scene.AddManager<Loader>();
    Templates::Instantiate("Loading", scene.root());
}

} // namespace rummage
