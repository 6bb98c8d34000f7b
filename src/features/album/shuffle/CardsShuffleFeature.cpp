#include "features/album/shuffle/CardsShuffleFeature.h"

#include "economy/EconomyHooks.h"
#include "engine/scene/Scene.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "level/LevelHooks.h"

namespace rummage {

void InstallCardsShuffle(Scene& scene)
{
    auto& manager = scene.AddManager<CardsShuffleManager>();
    LevelHooks::unlocks.Fill("cardsShuffle", manager, &CardsShuffleManager::TryToUnlock);
    EconomyHooks::coinsNotYetShown.Fill(manager, &CardsShuffleManager::coinsNotYetShown);
    EconomyHooks::coinsShown.Fill(manager, &CardsShuffleManager::OnCoinsShown);
}

} // namespace rummage
