#include "tools/leveleditor/LevelEditorModule.h"

#include "engine/templates/Components.h"
#include "tools/leveleditor/model/LevelEditor.h"
#include "tools/leveleditor/popups/LevelEditorErrorsPopup.h"
#include "tools/leveleditor/popups/LevelEditorItemBrowserPopup.h"
#include "tools/leveleditor/popups/LevelEditorNewTagPopup.h"
#include "tools/leveleditor/popups/LevelEditorOptionPopup.h"
#include "tools/leveleditor/popups/LevelEditorReplaceItemPopup.h"
#include "tools/leveleditor/popups/LevelEditorSelectItemPopup.h"
#include "tools/leveleditor/popups/LevelEditorSelectLevelPopup.h"
#include "tools/leveleditor/popups/LevelEditorSelectShapeAreaPopup.h"
#include "tools/leveleditor/popups/LevelEditorSelectShapePopup.h"
#include "tools/leveleditor/popups/LevelEditorSelectTemplatePopup.h"
#include "tools/leveleditor/popups/LevelEditorTagManagerPopup.h"
#include "tools/leveleditor/popups/LevelEditorValidatorPopup.h"
#include "tools/leveleditor/popups/SelectShapeAreaControl.h"
#include "tools/leveleditor/popups/ShapeAreaView.h"
#include "tools/leveleditor/screen/LevelEditorComplexityButton.h"
#include "tools/leveleditor/screen/LevelEditorExpander.h"
#include "tools/leveleditor/screen/LevelEditorScreen.h"
#include "tools/leveleditor/sections/BoardEditor.h"
#include "tools/leveleditor/sections/ContainerEditor.h"
#include "tools/leveleditor/sections/GoalsEditor.h"
#include "tools/leveleditor/sections/ModifierEditor.h"
#include "tools/leveleditor/sections/SegmentationOverridesEditor.h"
#include "tools/leveleditor/sections/ShapeAreaEditor.h"
#include "tools/leveleditor/sections/ShapeEditor.h"

namespace rummage {

void InstallLevelEditor(Scene&)
{
    Components::Register<LevelEditorScreen, LevelEditor, LevelEditorExpander, LevelEditorComplexityButton, ShapeEditor,
        SegmentationOverridesEditor, GoalsEditor, BoardEditor, ContainerEditor, ModifierEditor, ShapeAreaEditor>();
    Components::Register<LevelEditorPopup, LevelEditorOptionPopup, LevelEditorSelectItemPopup,
        LevelEditorSelectShapePopup, LevelEditorErrorsPopup, LevelEditorValidatorPopup, LevelEditorSelectLevelPopup,
        LevelEditorSelectTemplatePopup, LevelEditorItemBrowserPopup, LevelEditorReplaceItemPopup,
        LevelEditorReplaceAllItemsPopup, LevelEditorTagManagerPopup, LevelEditorNewTagPopup,
        LevelEditorSelectShapeAreaPopup, SelectShapeAreaControl, ShapeAreaView>();
}

} // namespace rummage
