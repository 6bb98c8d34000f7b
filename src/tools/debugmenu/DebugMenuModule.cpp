/*
 * Makes the debug menu's components known by type and fills the game screen's prototyping hook,
 * which opens a new prototyping page in "debugEntry". The page is wrapped as DebugPage because the
 * window reads "content" as that type.
 */
#include "tools/debugmenu/DebugMenuModule.h"

#include "app/windows/PopupManager.h"
#include "engine/templates/Components.h"
#include "gameflow/GameScreenHooks.h"
#include "tools/debugmenu/DebugPopupContainer.h"
#include "tools/debugmenu/FpsMeter.h"
#include "tools/debugmenu/controls/MinMaxSlider.h"
#include "tools/debugmenu/pages/DebugPrototypingPopup.h"

namespace rummage {

void InstallDebugMenu(Scene&)
{
    Components::Register<DebugPopupContainer, FpsMeter, MinMaxSlider>();
    GameScreenHooks::prototyping.Fill([](const Popup::ClosedCallback& closed) {
        PopupManager::instance().Show(
            "debugEntry", closed, {{"content", DebugPage(std::make_shared<DebugPrototypingPopup>())}});
    });
}

} // namespace rummage
