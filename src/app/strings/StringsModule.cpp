#include "app/strings/StringsModule.h"

#include "app/strings/StringManager.h"
#include "engine/scene/Scene.h"

namespace rummage {

void InstallStrings(Scene& scene)
{
    scene.AddManager<StringManager>();
}

} // namespace rummage
