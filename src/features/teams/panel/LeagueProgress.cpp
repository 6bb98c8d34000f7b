/*
 * Turns a team's weekly wins and its two thresholds into a full display state in one pass, with
 * the top league and the first league handled apart from those between them.
 */
#include "features/teams/panel/LeagueProgress.h"

#include "features/teams/TeamRecords.h"
#include "features/teams/panel/TeamsPanel.h"

#include <algorithm>

namespace rummage {
namespace {

/// A part of a whole, 0 to 1; an empty whole is full.
float Ratio(float part, float whole)
{
    return whole <= 0 ? 1.f : std::clamp(part / whole, 0.f, 1.f);
}

} // namespace

LeagueProgress LeagueProgress::Of(const ReadTeamResponse& team)
{
    const int league = team.team_league;
    const int up = team.team_league_thresholds_up;
    const int down = team.team_league_thresholds_down;
    const int won = team.team_current_weekly_levels;
    const bool isTop = up == TeamsPanel::LAST_LEAGUE_UP_THRESHOLD_INDICATOR;

    LeagueProgress progress;
    progress.showsThreshold = league >= 2 && !isTop;
    // With up 100 and down 40, a middle league's 20 wins fill 0.27 * 0.5 = 0.135, and 70 wins fill
    // 0.27 + 0.73 * 0.5 = 0.635. The top league has nothing to climb to and measures against down
    // alone.
    if (isTop)
        progress.fill = Ratio(float(won), float(down));
    else if (league < 2)
        progress.fill = Ratio(float(won), float(up));
    else if (won < down)
        progress.fill = THRESHOLD_POSITION * Ratio(float(won), float(down));
    else
        progress.fill = THRESHOLD_POSITION + (1 - THRESHOLD_POSITION) * Ratio(float(won - down), float(up - down));

    // Staying in the league comes before promotion. A top team that has reached down gets no
    // objective at all.
    if (won < down) {
        progress.objective
            = isTop ? "teamsLeagueTeamWinMoreLevelsDowngradeTop" : "teamsLeagueTeamWinMoreLevelsDowngrade";
        progress.objectiveCount = down - won;
    } else if (!isTop && won < up) {
        progress.objective = "teamsLeagueTeamWinMoreLevelsRemain";
        progress.objectiveCount = up - won;
    } else if (!isTop) {
        progress.objective = "teamsLeagueTeamWinMoreLevelsUpgrade";
    }
    progress.isPromotionActive = isTop ? won >= down : won >= up;

    // The ends of the ladder have no neighbour on one side: league 1 gives 1, 1, 2, and a top
    // league 5 gives 4, 5, 5.
    if (isTop || league < 2) {
        progress.downgradeLeague = league == 1 ? 1 : league - 1;
        progress.thresholdLeague = league;
        progress.upgradeLeague = league == 1 ? 2 : league;
    } else {
        progress.downgradeLeague = league - 1;
        progress.thresholdLeague = league;
        progress.upgradeLeague = league + 1;
    }
    return progress;
}

} // namespace rummage
