// The screen "starTournamentScreen". Over the leaderboard runs the road to the three personal chests, and arriving here
// pays the one that has been reached.
#pragma once

#include "features/events/tournaments/windows/TournamentScreen.h"

namespace rummage {

class StarTournamentScreen : public TournamentScreen {
public:
    StarTournamentScreen();

private:
    void RefreshVisual() override;
    void OnArrived() override;
    void OnEventButtonClicked(const std::string& name) override;
    void InitPresents();
    void UpdateBarProgress();
    void RefreshPresentsVisibility();
};

} // namespace rummage
