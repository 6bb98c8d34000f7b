/*
 * Fills the tutorial's texts from the current mode and target each time it is animated.
 */
#include "level/boosters/super/SuperBoosterTutorialOverlay.h"

#include "app/strings/StringManager.h"
#include "engine/ui/Graphic.h"
#include "level/boosters/super/SuperBoosterManager.h"

namespace rummage {

void SuperBoosterTutorialOverlay::OnAnimate()
{
    const SuperBoosterManager& manager = SuperBoosterManager::instance();
    const int target = manager.levelsTargetToActivate();
    // The placeholder takes the step number to make a string id, and the target then goes into the
    // string found under that id.
    const char* format = manager.isStreakMode() ? "superBoosterTutorialOverlayStep{0}StreakMode"
                                                : "superBoosterTutorialOverlayStep{0}NoStreakMode";
    for (int step = 1; step <= 3; ++step)
        Bind<TextGraphic>(Format("TutorialText0{0}", step))
            ->setText(StringManager::FormatString(Format(format, step), target));
    // Shows a completed streak, such as 3/3 for a target of 3.
    Bind<TextGraphic>("ProgressText")->setText(Format("{0}/{1}", target, target));
}

} // namespace rummage
