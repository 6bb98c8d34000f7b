/*
 * Feeds the popup's timer from the event and turns its two buttons into a result. Closing with
 * false means the player goes on and true that the popup was cancelled, which the callback in
 * DecorationExpansionEventButton::Open tests before it moves to the screen.
 */
#include "features/events/pictures/decoration/DecorationEventStartPopup.h"

#include "features/events/common/Countdown.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"

namespace rummage {

void DecorationEventStartPopup::OnShow(const Params&)
{
    DecorationExpansionEventManager* manager = DecorationExpansionEventManager::existing();
    if (!manager)
        return;
    DecorationExpansionEventManager& decoration = *manager;
    // The screen is not also opened by itself after this.
    decoration.MarkScreenOrPopupShown();
    // Once the event is no longer ACTIVE the timer gets an empty value instead of a time.
    Bind<Countdown>("TimerText")->Follow([&decoration] {
        return decoration.status() == RevealEventStatus::ACTIVE ? std::optional(decoration.timeRemaining())
                                                                : std::nullopt;
    });
}

void DecorationEventStartPopup::OnUpdate()
{
    ClickOnBackKey("CloseButton");
}

void DecorationEventStartPopup::OnButtonClicked(const std::string& name)
{
    if (name == "StartButton")
        Close(false);
    else if (name == "CloseButton")
        Close(true);
}

} // namespace rummage
