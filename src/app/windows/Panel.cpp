/*
 * Ties a panel's buttons to one handler and blocks input while something covers the screens.
 */
#include "app/windows/Panel.h"

#include "app/windows/PopupManager.h"
#include "engine/ui/Button.h"

namespace rummage {

void Panel::RegisterButtons(const Callback<const std::string&>& handler)
{
    // The name is read at the click, so a renamed button reports its new name.
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, [handler, button] { handler(button->name()); });
}

bool Panel::IsInputEnabled() const
{
    return !PopupManager::areScreensCovered();
}

} // namespace rummage
