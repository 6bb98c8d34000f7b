// A tournament's screen: the leaderboard and the time left. Once the tournament is over, arriving here pays the rank
// reward and starts the next, while the final standings stay on view.
#pragma once

#include "features/events/common/EventScreen.h"

#include <string_view>

namespace rummage {

class TournamentManager;

class TournamentScreen : public EventScreen {
protected:
    /// `finishedText` is a string's id.
    TournamentScreen(TournamentManager& tournament, std::string_view finishedText, std::string_view trophyTemplate);

    // An override calls these too.
    void RefreshVisual() override;
    void OnArrived() override;

private:
    bool& showedTutorial() override;
    void RefreshTimer();
    void HandleEventOver();

    TournamentManager& m_tournament;
    std::string_view m_finishedText;
    std::string_view m_trophyTemplate;
};

} // namespace rummage
