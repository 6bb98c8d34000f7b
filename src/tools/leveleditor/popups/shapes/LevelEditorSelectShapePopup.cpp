/*
 * Fills the popup's list with entries that share one callback, which closes the popup with the
 * clicked entry's id.
 */
#include "tools/leveleditor/popups/shapes/LevelEditorSelectShapePopup.h"

#include "level/board/shapes/ShapeManager.h"
#include "tools/leveleditor/popups/shapes/LevelEditorSelectShapeElement.h"

namespace rummage {

void LevelEditorSelectShapePopup::OnBind()
{
    Object& list = *Bind("ShapeList");
    const Callback<const std::string&> picked{this, [this](const std::string& id) { Close(false, {{"shape", id}}); }};
    // Comes before the loop so that the choice of no shape is created first; clicking it returns
    // "shape" as an empty string.
    LevelEditorSelectShapeElement::Create(list, "", picked);
    for (const auto& [id, shape] : ShapeManager::instance().properties()) {
        if (shape.type != ShapeType::RESERVED)
            LevelEditorSelectShapeElement::Create(list, id, picked);
    }
}

} // namespace rummage
