#include "features/services/support/SupportFeature.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallSupport(Scene&) { }

} // namespace rummage
