#include "store/StoreModule.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallStore(Scene&) { }

} // namespace rummage
