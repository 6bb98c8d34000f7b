/*
 * Lights the step of the shared streak bar that matches the crown level current at the time of the
 * call.
 */
#include "features/events/tournaments/winstreak/WinStreakProgressBarWins.h"

#include "features/events/common/StreakBar.h"
#include "features/events/crowns/CrownRushManager.h"

namespace rummage {

void WinStreakProgressBarWins::Refresh()
{
    StreakBar::Light(*this, CrownRushManager::instance().currentLevel());
}

} // namespace rummage
