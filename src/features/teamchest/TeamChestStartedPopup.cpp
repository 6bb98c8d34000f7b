/*
 * Switches one layout between announcing the chest and inviting the player to join a team, and
 * tells the opener through Close whether the player accepted (false) or cancelled (true).
 */
#include "features/teamchest/TeamChestStartedPopup.h"

#include "features/events/common/Countdown.h"
#include "features/teamchest/TeamChestManager.h"

namespace rummage {

void TeamChestStartedPopup::OnShow(const Params& params)
{
    const bool isCallToAction = params.Get<bool>("isCallToAction");
    Bind("StartText")->setActive(!isCallToAction);
    Bind("StartButton")->setActive(!isCallToAction);
    Bind("JoinText")->setActive(isCallToAction);
    Bind("JoinButton")->setActive(isCallToAction);
    Bind("Countdown")->setActive(!isCallToAction);
    // The timer is followed in both cases, although the Countdown object is active only for the
    // announcement.
    Bind<Countdown>("TimerText")
        ->Follow([] { return std::optional(TeamChestManager::instance().timeRemaining()); }, [this] { Close(true); });
}

void TeamChestStartedPopup::OnButtonClicked(const std::string& name)
{
    if (name == "StartButton" || name == "JoinButton")
        Close(false);
    else if (name == "CloseButton")
        Close(true);
}

} // namespace rummage
