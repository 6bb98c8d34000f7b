/*
 * Shows the time remaining of one of two tournaments, chosen by a template attribute that is read
 * into m_kind.
 */
#include "features/events/tournaments/windows/TournamentStartedPopup.h"

#include "engine/templates/Properties.h"
#include "features/events/common/Countdown.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "features/events/tournaments/winstreak/WinStreakManager.h"

namespace rummage {

void TournamentStartedPopup::ReadProperties(Properties& properties)
{
    // The names stand in the order of Kind: "stars" gives STARS, "winStreak" gives WIN_STREAK.
    properties.ReadChoice("tournament", m_kind, {"stars", "winStreak"});
}

void TournamentStartedPopup::OnShow(const Params&)
{
    // Asks the manager anew on each call, so the countdown follows a changed end time.
    Bind<Countdown>("TimerText")->Follow([this] {
        return m_kind == Kind::STARS ? StarTournamentManager::instance().timeRemaining()
                                     : WinStreakManager::instance().timeRemaining();
    });
}

} // namespace rummage
