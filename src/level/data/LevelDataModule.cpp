/*
 * Adds the managers of levels, packs and level counters to the scene, in that order.
 */
#include "level/data/LevelDataModule.h"

#include "engine/scene/Scene.h"
#include "level/data/LevelCounterManager.h"
#include "level/data/LevelManager.h"
#include "level/packs/PacksManager.h"

namespace rummage {

void InstallLevelData(Scene& scene)
{
    scene.AddManager<LevelManager>();
    scene.AddManager<PacksManager>();
    scene.AddManager<LevelCounterManager>();
}

} // namespace rummage
