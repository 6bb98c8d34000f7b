// The screen "winStreakScreen". Over the leaderboard it shows what the next win is worth.
#pragma once

#include "features/events/tournaments/windows/TournamentScreen.h"

namespace rummage {

class WinStreakScreen : public TournamentScreen {
public:
    WinStreakScreen();

private:
    void RefreshVisual() override;
    void OnLeaving() override;
};

} // namespace rummage
