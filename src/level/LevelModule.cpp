/*
 * Builds up the puzzle part of a scene by calling the installers one after another, from the item
 * manager through board and play to tutorials, and fills the analytics parameters last.
 */
#include "level/LevelModule.h"

#include "engine/scene/Scene.h"
#include "level/LevelParameters.h"
#include "level/LevelPlayModule.h"
#include "level/board/BoardModule.h"
#include "level/boosters/BoostersModule.h"
#include "level/data/LevelDataModule.h"
#include "level/items/ItemManager.h"
#include "level/tutorials/TutorialsModule.h"

namespace rummage {

void InstallLevel(Scene& scene)
{
    scene.AddManager<ItemManager>();
    InstallBoard(scene);
    InstallLevelData(scene);
    InstallLevelPlay(scene);
    InstallBoosters(scene);
    InstallTutorials(scene);
    FillLevelParameters();
}

} // namespace rummage
