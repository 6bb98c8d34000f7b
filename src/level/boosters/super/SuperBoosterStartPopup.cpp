/*
 * Shows the goal of the super booster and gives access to its tutorial. The objective text is
 * built from the current mode and target whenever the popup is shown or the language changes. Play
 * and Close both end the popup and differ only in the canceled flag.
 */
#include "level/boosters/super/SuperBoosterStartPopup.h"

#include "engine/ui/Graphic.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "level/boosters/super/SuperBoosterTutorialOverlay.h"

namespace rummage {

void SuperBoosterStartPopup::OnInit()
{
    m_frame = Bind("Frame");
    m_tutorialOverlay = Bind<SuperBoosterTutorialOverlay>("SuperBoosterTutorialOverlay");
    m_tutorialOverlay->Init();
}

void SuperBoosterStartPopup::RefreshObjective()
{
    const SuperBoosterManager& manager = SuperBoosterManager::instance();
    const char* id
        = manager.isStreakMode() ? "superBoosterStartPopupInfoStreakMode" : "superBoosterStartPopupInfoNoStreakMode";
    Bind<TextGraphic>("ObjectiveText")->setText(StringManager::FormatString(id, manager.levelsTargetToActivate()));
}

void SuperBoosterStartPopup::OnUpdate()
{
    // The back key is ignored while the tutorial is up, so it cannot act on the popup beneath.
    if (!m_tutorialOverlay->IsShowing())
        ClickOnBackKey();
}

void SuperBoosterStartPopup::OnButtonClicked(const std::string& name)
{
    if (name == "InfoButton")
        m_tutorialOverlay->Animate();
    else if (name == "CloseButton" || name == "PlayButton")
        Close(name == "CloseButton");
}

} // namespace rummage
