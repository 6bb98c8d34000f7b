/*
 * Plays the arrival sound, ties the countdown to the event's remaining time when a manager exists
 * and the timer container is active, and closes on a press of any button.
 */
#include "features/events/pictures/coloring/ColoringPageEventStartPopup.h"

#include "app/audio/SoundEffectManager.h"
#include "features/events/common/Countdown.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"

namespace rummage {

void ColoringPageEventStartPopup::OnShow(const Params&)
{
    SoundEffectManager::Play("coloringPageIn");
    const ColoringPageEventManager* manager = ColoringPageEventManager::existing();
    if (!manager || !Bind("TimerContainer")->isActive())
        return;
    // The function keeps the manager's bare pointer, so the manager must outlive the countdown.
    Bind<Countdown>("TimerText")->Follow([manager] { return std::optional(manager->timeRemaining()); });
}

void ColoringPageEventStartPopup::OnUpdate()
{
    ClickOnBackKey("CloseButton");
}

void ColoringPageEventStartPopup::OnButtonClicked(const std::string&)
{
    Close(false);
}

} // namespace rummage
