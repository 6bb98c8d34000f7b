/*
 * Checks how a team's weekly wins become the progress bar's fill, its objective and count, and the
 * leagues on either side. Each row of a table fills a team response, goes through
 * LeagueProgress::Of and is compared with the figures it expects. The rows cover league 1, a
 * middle league and league 6, each also with thresholds of zero.
 */
#include "features/teams/panel/LeagueProgress.h"
#include "features/teams/TeamRecords.h"
#include "features/teams/panel/TeamsPanel.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

// Takes the place of the upper threshold in league 6, whose upgrade league is itself.
constexpr int TOP = TeamsPanel::LAST_LEAGUE_UP_THRESHOLD_INDICATOR;

struct Case {
    int league, down, up, won;
    float fill;
    bool showsThreshold;
    std::string_view objective;
    int count;
    bool isPromotionActive;
    int downgrade, upgrade;
};

TEST(LeagueProgressTest, BarObjectiveAndMarksFollowTheThresholds)
{
    // In league 3 the bar is split at 0.27: 5 won of 10 fill 0.5 * 0.27 = 0.135, and 20 won,
    // halfway from 10 to 30, fill 0.27 + 0.5 * 0.73 = 0.635. The count is what is missing to the
    // next threshold, 10 - 5 = 5 and then 30 - 20 = 10.
    const Case cases[] = {
        {1, 0, 30, 12, 0.4f, false, "teamsLeagueTeamWinMoreLevelsRemain", 18, false, 1, 2},
        {3, 10, 30, 5, 0.135f, true, "teamsLeagueTeamWinMoreLevelsDowngrade", 5, false, 2, 4},
        {3, 10, 30, 20, 0.635f, true, "teamsLeagueTeamWinMoreLevelsRemain", 10, false, 2, 4},
        {3, 10, 30, 30, 1.f, true, "teamsLeagueTeamWinMoreLevelsUpgrade", 0, true, 2, 4},
        {6, 25, TOP, 25, 1.f, false, "", 0, true, 5, 6},
        {6, 25, TOP, 20, 0.8f, false, "teamsLeagueTeamWinMoreLevelsDowngradeTop", 5, false, 5, 6},
        // Thresholds that the server left out fill the bar rather than divide by zero.
        {1, 0, 0, 0, 1.f, false, "teamsLeagueTeamWinMoreLevelsUpgrade", 0, true, 1, 2},
        {3, 0, 0, 0, 1.f, true, "teamsLeagueTeamWinMoreLevelsUpgrade", 0, true, 2, 4},
        {6, 0, TOP, 0, 1.f, false, "", 0, true, 5, 6},
    };
    for (const Case& c : cases) {
        ReadTeamResponse team;
        team.team_league = c.league;
        team.team_league_thresholds_down = c.down;
        team.team_league_thresholds_up = c.up;
        team.team_current_weekly_levels = c.won;
        const LeagueProgress progress = LeagueProgress::Of(team);
        SCOPED_TRACE(
            testing::Message() << "league " << c.league << ", " << c.won << " won of " << c.down << "/" << c.up);
        EXPECT_NEAR(progress.fill, c.fill, 1e-4f);
        EXPECT_EQ(progress.showsThreshold, c.showsThreshold);
        EXPECT_EQ(progress.objective, c.objective);
        EXPECT_EQ(progress.objectiveCount, c.count);
        EXPECT_EQ(progress.isPromotionActive, c.isPromotionActive);
        EXPECT_EQ(progress.downgradeLeague, c.downgrade);
        EXPECT_EQ(progress.upgradeLeague, c.upgrade);
    }
}

} // namespace
} // namespace rummage
