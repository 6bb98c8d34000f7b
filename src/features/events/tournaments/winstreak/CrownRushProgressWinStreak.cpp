/*
 * Shows or hides the card by whether the win streak is known as active, and refreshes its bar only
 * when it is shown.
 */
#include "features/events/tournaments/winstreak/CrownRushProgressWinStreak.h"

#include "features/events/tournaments/winstreak/WinStreakManager.h"
#include "features/events/tournaments/winstreak/WinStreakProgressBarWins.h"

namespace rummage {

void CrownRushProgressWinStreakElement::OnShow()
{
    setActive(WinStreakManager::instance().IsWinStreakKnownAsActive());
    if (isActive())
        object().GetInChildren<WinStreakProgressBarWins>()->Refresh();
}

} // namespace rummage
