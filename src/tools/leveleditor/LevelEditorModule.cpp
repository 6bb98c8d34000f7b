/*
 * Hands the level editor's component classes to the component registry in two calls: first the
 * screen with the model and the sections of its form, then the popups and the pieces used in them.
 * It passes types alone, neither objects nor the scene.
 */
#include "tools/leveleditor/LevelEditorModule.h"

#include "engine/templates/Components.h"
#include "tools/leveleditor/model/LevelEditor.h"
#include "tools/leveleditor/popups/LevelEditorOptionPopup.h"
#include "tools/leveleditor/popups/items/LevelEditorItemBrowserPopup.h"
#include "tools/leveleditor/popups/items/LevelEditorNewTagPopup.h"
#include "tools/leveleditor/popups/items/LevelEditorReplaceItemPopup.h"
#include "tools/leveleditor/popups/items/LevelEditorSelectItemPopup.h"
#include "tools/leveleditor/popups/items/LevelEditorTagManagerPopup.h"
#include "tools/leveleditor/popups/levels/LevelEditorErrorsPopup.h"
#include "tools/leveleditor/popups/levels/LevelEditorSelectLevelPopup.h"
#include "tools/leveleditor/popups/levels/LevelEditorSelectTemplatePopup.h"
#include "tools/leveleditor/popups/levels/LevelEditorValidatorPopup.h"
#include "tools/leveleditor/popups/shapes/LevelEditorSelectShapeAreaPopup.h"
#include "tools/leveleditor/popups/shapes/LevelEditorSelectShapePopup.h"
#include "tools/leveleditor/popups/shapes/SelectShapeAreaControl.h"
#include "tools/leveleditor/popups/shapes/ShapeAreaView.h"
#include "tools/leveleditor/screen/DesignMode.h"
#include "tools/leveleditor/screen/LevelEditorComplexityButton.h"
#include "tools/leveleditor/screen/LevelEditorExpander.h"
#include "tools/leveleditor/screen/LevelEditorScreen.h"
#include "tools/leveleditor/screen/LevelEditorTooltip.h"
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
    // LevelEditor looks for ShapeEditor, SegmentationOverridesEditor, GoalsEditor and BoardEditor
    // among its object's children and uses them at once in its Init, so these four belong in the
    // list as much as the model does.
    Components::Register<LevelEditorScreen, LevelEditor, LevelEditorExpander, LevelEditorComplexityButton,
        LevelEditorTooltip, DesignMode, ShapeEditor, SegmentationOverridesEditor, GoalsEditor, BoardEditor,
        ContainerEditor, ModifierEditor, ShapeAreaEditor>();
    // LevelEditorPopup and LevelEditorReplaceAllItemsPopup have no header named after them above;
    // their declarations come in through the other headers, so dropping an include that looks
    // unneeded can break this list.
    Components::Register<LevelEditorPopup, LevelEditorOptionPopup, LevelEditorSelectItemPopup,
        LevelEditorSelectShapePopup, LevelEditorErrorsPopup, LevelEditorValidatorPopup, LevelEditorSelectLevelPopup,
        LevelEditorSelectTemplatePopup, LevelEditorItemBrowserPopup, LevelEditorReplaceItemPopup,
        LevelEditorReplaceAllItemsPopup, LevelEditorTagManagerPopup, LevelEditorNewTagPopup,
        LevelEditorSelectShapeAreaPopup, SelectShapeAreaControl, ShapeAreaView>();
}

} // namespace rummage
