// The screen "winStreakScreen". Over the leaderboard it shows what the next win is worth.
#pragma once

#include "features/events/tournaments/windows/TournamentScreen.h"

namespace rummage {

class WinStreakScreen : public TournamentScreen {
public:
    /// It has begun to fade out: the moment for a fourth crown to go, if the tournament has.
    static inline Event<> OnLeft;

    WinStreakScreen();

private:
    void RefreshVisual() override;
    void OnLeaving() override { OnLeft.Raise(); }
};

} // namespace rummage
