/*
 * Shows the standings and the countdown, and pays the rank reward when the player arrives after
 * the end. RefreshVisual draws the whole screen, while a status change touches only the timer, so
 * the board keeps the standings it was given. Arrival ends in BecomeIdle, either directly or once
 * the reward has been played.
 */
#include "features/events/tournaments/windows/TournamentScreen.h"

#include "app/strings/StringManager.h"
#include "features/events/common/Countdown.h"
#include "features/events/common/StandingsBoard.h"
#include "features/events/tournaments/TournamentManager.h"
#include "profile/events/ProfileTournaments.h"

namespace rummage {

using Status = TournamentManager::Status;

TournamentScreen::TournamentScreen(TournamentManager& tournament) : m_tournament(tournament) { }

void TournamentScreen::OnInit()
{
    EventScreen::OnInit();
    m_tournament->OnStatusChanged.Subscribe(this, &TournamentScreen::RefreshTimer);
}

bool& TournamentScreen::showedTutorial()
{
    return m_tournament->entry().showedTutorial;
}

void TournamentScreen::RefreshVisual()
{
    Bind<StandingsBoard>("Leaderboard")->Show(*m_tournament);
    const bool isOver = m_tournament->status() == Status::OVER;
    Bind("PlayButton")->setActive(!isOver);
    Bind("ContinueButton")->setActive(isOver);

    Bind<Countdown>("TimerText")->Follow([this] { return m_tournament->timeLeft(); });
    // Has to come after Follow, so that a tournament that is already over ends up with the
    // finished text and not a running countdown.
    RefreshTimer();
}

void TournamentScreen::RefreshTimer()
{
    // Does nothing in other states, so the finished text stays when claiming the reward moves the
    // status on.
    if (m_tournament->status() == Status::OVER)
        Bind<Countdown>("TimerText")->Finish(StringManager::GetString(m_tournament->rules().finishedText));
}

void TournamentScreen::OnArrived()
{
    if (m_tournament->status() == Status::OVER)
        HandleEventOver();
    else
        BecomeIdle();
}

void TournamentScreen::HandleEventOver()
{
    // Rank, place and reward are all read before the claim, which may start the next tournament. A
    // rank without a prize passes an empty part name.
    const int rank = m_tournament->GetUserRank(true);
    const RankReward* place = m_tournament->GetRankReward(rank);
    PlayReward(
        m_tournament->rules().trophyOverlay, place ? place->partsName : "", m_tournament->GetReward(rank),
        [this](const auto& rewards) { m_tournament->ClaimRankReward(rewards); }, [this] { BecomeIdle(); });
}

} // namespace rummage
