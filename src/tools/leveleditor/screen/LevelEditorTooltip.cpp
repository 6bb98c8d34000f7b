#include "tools/leveleditor/screen/LevelEditorTooltip.h"

#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"

namespace rummage {

void LevelEditorTooltip::OnStart()
{
    m_content = Bind("Content");
    Bind<Button>("HideButton")->OnClick.Subscribe(this, [this] { setVisible(false); });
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
    if (visible() && Input::TakeBack())
        setVisible(false);
}

} // namespace rummage
