#include "level/LevelModule.h"

#include "engine/scene/Scene.h"
#include "level/board/BoardModule.h"
#include "level/items/ItemManager.h"

namespace rummage {

void InstallLevel(Scene& scene)
{
    scene.AddManager<ItemManager>();
    InstallBoard(scene);
}

} // namespace rummage
