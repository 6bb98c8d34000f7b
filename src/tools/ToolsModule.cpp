/*
 * Hands the same scene to each tool's own installer, the level editor's first.
 */
#include "tools/ToolsModule.h"

#include "tools/debugmenu/DebugMenuModule.h"
#include "tools/leveleditor/LevelEditorModule.h"

namespace rummage {

void InstallTools(Scene& scene)
{
    InstallLevelEditor(scene);
    InstallDebugMenu(scene);
}

} // namespace rummage
