/*
 * Shows and hides a help box through one content object, which starts hidden once OnStart has
 * bound it.
 */
#include "tools/leveleditor/screen/LevelEditorTooltip.h"

#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"

namespace rummage {

void LevelEditorTooltip::OnStart()
{
    m_content = Bind("Content");
    // The backdrop and the frame's close button both put it away.
    for (const char* hide : {"HideButton", "CloseButton"})
        Bind<Button>(hide)->OnClick.Subscribe(this, [this] { setVisible(false); });
    setVisible(false);
}

bool LevelEditorTooltip::visible() const
{
    return m_content && m_content->isActive();
}

void LevelEditorTooltip::setVisible(bool visible)
{
    m_content->setActive(visible);
}

void LevelEditorTooltip::Update()
{
    // Visibility is tested first, so a closed box does not take the back press from its screen.
    if (visible() && Input::TakeBack())
        setVisible(false);
}

} // namespace rummage
