#include "features/events/tournaments/winstreak/WinStreakScreen.h"

#include "features/events/crowns/CrownRushManager.h"
#include "features/events/tournaments/winstreak/WinStreakManager.h"
#include "features/events/tournaments/winstreak/WinStreakProgressBarWins.h"

namespace rummage {

WinStreakScreen::WinStreakScreen() : TournamentScreen(WinStreakManager::instance()) { }

void WinStreakScreen::RefreshVisual()
{
    TournamentScreen::RefreshVisual();
    Bind<WinStreakProgressBarWins>("WinStreakProgressBarWins")->Refresh();
}

void WinStreakScreen::OnLeaving()
{
    // If the tournament has just been claimed, its fourth crown goes with it.
    CrownRushManager::instance().RefreshCrownLevel();
}

} // namespace rummage
