#include "tools/ToolsModule.h"

#include "tools/debugmenu/DebugMenuModule.h"

namespace rummage {

void InstallTools(Scene& scene)
{
    InstallDebugMenu(scene);
}

} // namespace rummage
