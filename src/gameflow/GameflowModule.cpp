#include "gameflow/GameflowModule.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallGameflow(Scene&) { }

} // namespace rummage
