// A tournament's screen: the leaderboard and the time left. Once the tournament is over, arriving here pays the rank
// reward and starts the next, while the final standings stay on view.
#pragma once

#include "features/events/common/EventScreen.h"

namespace rummage {

class TournamentManager;

class TournamentScreen : public EventScreen {
protected:
    explicit TournamentScreen(TournamentManager& tournament);

    // An override calls these too.
    void RefreshVisual() override;
    void OnArrived() override;

private:
    void OnInit() override;
    bool& showedTutorial() override;
    void RefreshTimer();
    void HandleEventOver();

    Ref<TournamentManager> m_tournament;
};

} // namespace rummage
