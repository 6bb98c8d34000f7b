#include "backend/BackendModule.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallBackend(Scene&) { }

} // namespace rummage
