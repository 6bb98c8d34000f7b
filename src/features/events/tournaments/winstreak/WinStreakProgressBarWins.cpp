#include "features/events/tournaments/winstreak/WinStreakProgressBarWins.h"

#include "engine/values/Checked.h"
#include "features/events/crowns/CrownRushManager.h"
#include "features/events/tournaments/winstreak/WinStreakManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {

void WinStreakProgressBarWins::Refresh()
{
    constexpr int SLOTS = Count(WinStreakManager::SCORE_OPTIONS);
    const int lit = std::clamp(CrownRushManager::instance().currentLevel(), 0, SLOTS - 1) + 1;
    for (int slot = 1; slot <= SLOTS; ++slot)
        Bind(fmt::format("Slot0{}On", slot))->setActive(slot == lit);
}

} // namespace rummage
