/*
 * Lets a shape's area be picked on a control or by digit key, and closes shortly after the control
 * reports a selection.
 */
#include "tools/leveleditor/popups/shapes/LevelEditorSelectShapeAreaPopup.h"

#include "engine/ui/pointer/Input.h"
#include "tools/leveleditor/popups/shapes/SelectShapeAreaControl.h"

namespace rummage {

void LevelEditorSelectShapeAreaPopup::OnBind()
{
    m_control = Bind<SelectShapeAreaControl>("Control");
    m_control->Init({this, &LevelEditorSelectShapeAreaPopup::OnAreaSelected});
}

void LevelEditorSelectShapeAreaPopup::OnShow(const Params& params)
{
    m_control->Show(params.Get<std::string>("shape"), params.Get<int>("area", 0));
}

void LevelEditorSelectShapeAreaPopup::OnHide()
{
    if (m_control)
        m_control->Hide();
}

void LevelEditorSelectShapeAreaPopup::OnUpdate()
{
    LevelEditorPopup::OnUpdate();
    for (int digit = 0; digit <= 9; ++digit) {
        // Keys 0 to 9 set the area of the same number.
        if (Input::wasKeyPressed(std::to_string(digit)))
            m_control->setArea(digit);
    }
}

void LevelEditorSelectShapeAreaPopup::OnAreaSelected(int)
{
    // The area is read when the delay ends, so a change made meanwhile is what gets returned.
    AfterUnscaled(CLOSE_DELAY, [this] { Close(false, {{"area", m_control->area()}}); });
}

} // namespace rummage
