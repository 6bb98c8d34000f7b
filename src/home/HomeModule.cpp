#include "home/HomeModule.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallHome(Scene&) { }

} // namespace rummage
