#include "economy/EconomyModule.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallEconomy(Scene&) { }

} // namespace rummage
