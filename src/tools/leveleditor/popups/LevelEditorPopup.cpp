#include "tools/leveleditor/popups/LevelEditorPopup.h"

namespace rummage {

void LevelEditorPopup::OnButtonClicked(const std::string& name)
{
    if (name == "CloseButton")
        Close(true);
}

} // namespace rummage
