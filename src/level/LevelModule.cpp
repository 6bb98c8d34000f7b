#include "level/LevelModule.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallLevel(Scene&) { }

} // namespace rummage
