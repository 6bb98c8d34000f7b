#include "app/AppModule.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallApp(Scene&) { }

} // namespace rummage
