#include "tools/ToolsModule.h"

#include "tools/leveleditor/LevelEditorModule.h"

namespace rummage {

void InstallTools(Scene& scene)
{
    InstallLevelEditor(scene);
}

} // namespace rummage
