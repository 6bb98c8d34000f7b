#include "features/album/shuffle/CardsShuffleFeature.h"

#include "engine/scene/Scene.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "level/LevelHooks.h"

namespace rummage {

void InstallCardsShuffle(Scene& scene)
{
    auto& manager = scene.AddManager<CardsShuffleManager>();
    LevelHooks::unlocks.Fill("cardsShuffle", manager, &CardsShuffleManager::TryToUnlock);
}

} // namespace rummage
