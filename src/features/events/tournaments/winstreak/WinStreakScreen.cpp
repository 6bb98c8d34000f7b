#include "features/events/tournaments/winstreak/WinStreakScreen.h"

#include "features/events/tournaments/winstreak/WinStreakManager.h"
#include "features/events/tournaments/winstreak/WinStreakProgressBarWins.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {

WinStreakScreen::WinStreakScreen()
    : TournamentScreen(WinStreakManager::instance(), "winStreakFinished", "RewardOverlayWinStreakTrophy")
{
}

void WinStreakScreen::RefreshVisual()
{
    TournamentScreen::RefreshVisual();
    Bind<WinStreakProgressBarWins>("WinStreakProgressBarWins")->Refresh(Profile::instance().progress().crownRushLevel);
}

} // namespace rummage
