#include "tools/debugmenu/DebugMenuModule.h"

#include "engine/templates/Components.h"
#include "tools/debugmenu/DebugPopupContainer.h"

namespace rummage {

void InstallDebugMenu(Scene&)
{
    Components::Register<DebugPopupContainer>();
}

} // namespace rummage
