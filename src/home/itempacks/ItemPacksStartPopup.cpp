/*
 * Hides CloseButton at init and calls Close only for OpenButton, ignoring other names.
 */
#include "home/itempacks/ItemPacksStartPopup.h"

namespace rummage {

void ItemPacksStartPopup::OnInit()
{
    Bind("CloseButton")->setActive(false);
}

void ItemPacksStartPopup::OnButtonClicked(const std::string& name)
{
    if (name == "OpenButton")
        Close(false);
}

} // namespace rummage
