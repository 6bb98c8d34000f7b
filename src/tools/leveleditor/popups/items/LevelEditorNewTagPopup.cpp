/*
 * Asks for a tag name and closes with it, trimmed, unless it is blank.
 */
#include "tools/leveleditor/popups/items/LevelEditorNewTagPopup.h"

#include "engine/ui/controls/InputField.h"
#include "engine/values/Strings.h"

namespace rummage {

void LevelEditorNewTagPopup::OnShow(const Params&)
{
    const Ref<InputField> field = Bind<InputField>("TagInputField");
    field->SetTextWithoutNotify("");
    field->Focus();
}

void LevelEditorNewTagPopup::OnButtonClicked(const std::string& name)
{
    const std::string tag(Trim(Bind<InputField>("TagInputField")->text()));
    // Confirming a blank field falls through to the base, which ignores that button, so the popup
    // stays open.
    if (name == "ConfirmButton" && !tag.empty())
        return Close(false, {{"tag", tag}});
    LevelEditorPopup::OnButtonClicked(name);
}

} // namespace rummage
