/*
 * Gives editor popups their shared start-up, close button and scroll speed.
 */
#include "tools/leveleditor/popups/LevelEditorPopup.h"

#include "engine/scene/Object.h"
#include "engine/ui/controls/ScrollView.h"

namespace rummage {

namespace {

constexpr float EDITOR_SCROLL_SENSITIVITY = 20;

} // namespace

void SetEditorScrollSensitivity(const Object& root)
{
    for (ScrollView* view : root.GetAllInChildren<ScrollView>())
        view->setScrollSensitivity(EDITOR_SCROLL_SENSITIVITY);
}

void LevelEditorPopup::OnInit()
{
    OnBind();
    // Runs after OnBind so that scroll views which a subclass creates there get this wheel speed
    // too.
    SetEditorScrollSensitivity(object());
}

void LevelEditorPopup::OnButtonClicked(const std::string& name)
{
    if (name == "CloseButton")
        Close(true);
}

} // namespace rummage
