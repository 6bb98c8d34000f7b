/*
 * Checks the rules behind the tournaments on the managers and the bot generator, mostly without
 * opening their screens. A bot's score is computed from the window, the current time and the time
 * the player joined, so it can be asked for any hour without moving the clock. The other tests
 * move the clock or the configuration and watch the status and the entry, which holds the league,
 * score and final rank from one week to the next.
 */
#include "config/Config.h"
#include "profile/core/ProfileProgress.h"
#include "tests/scenarios/tournaments/TournamentTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;
using Tournaments = TournamentTest;

// Keeps the board's order, so comparing two results compares names, scores and places together.
// The player's own name is left empty, which tells that row from the bots.
std::vector<std::pair<std::string, int>> Standings(const TournamentManager& tournament)
{
    std::vector<std::pair<std::string, int>> rows;
    for (const StandingsRow& player : tournament.GetPlayers())
        rows.emplace_back(player.isUser ? "" : player.name, player.score);
    return rows;
}

TEST_F(Tournaments, BotsAreTheSameAfterARestartAndNewEachWeek)
{
    Launch(MONDAY.AddHours(24));
    const auto before = Standings(stars());
    // The player and 49 bots.
    ASSERT_EQ(before.size(), 50u);
    game().Restart();
    game().Home();
    EXPECT_EQ(Standings(stars()), before);

    // Exactly a week later the new tournament is equally far along, so a different board comes
    // from new bots and not from another hour.
    game().Skip(7 * 24 * HOUR);
    game().Wait(1);
    ASSERT_EQ(stars().status(), Status::ACTIVE);
    EXPECT_NE(Standings(stars()), before);
}

// The last argument of GetScore is when the player joined. It lowers the score a bot ends with, so
// that a latecomer can still catch up.
TEST_F(Tournaments, BotsClimbToAFinalScoreThatALateJoinCutsByThirds)
{
    Launch(MONDAY);
    const TimingData window = stars().GetNextEventTiming();
    const auto bots = TournamentBot::Generate(stars().rules().bots, window, 49, 30);
    int startAtOnce = 0;
    for (const TournamentBot& bot : bots) {
        startAtOnce += bot.GetScore(window, window.startTime, window.startTime);
        for (int hour = 1, last = 0; hour <= 48; ++hour) {
            const int score = bot.GetScore(window, window.startTime.AddHours(hour), window.startTime);
            // The exchange returns the score of the hour before and stores this one, so a bot may
            // pause but never drop.
            EXPECT_GE(score, std::exchange(last, score));
        }
        EXPECT_EQ(bot.GetScore(window, window.endTime, window.startTime.AddHours(15)), bot.finalScore);
        // Joining at hour 15 leaves the full score, at 16 two thirds and at 40 one third. The
        // tolerance of 0.7 accepts rounding either way: of a final 50, two thirds are 33.3, and
        // both 33 and 34 pass.
        EXPECT_NEAR(bot.GetScore(window, window.endTime, window.startTime.AddHours(16)), bot.finalScore * 2 / 3., 0.7);
        EXPECT_NEAR(bot.GetScore(window, window.endTime, window.startTime.AddHours(40)), bot.finalScore / 3., 0.7);
    }
    EXPECT_EQ(startAtOnce, 6);

    // Asking for more bots than can be made gives as many as there are, and a negative count gives
    // none.
    EXPECT_EQ(TournamentBot::Generate(stars().rules().bots, window, 5000, 30).size(), 1653u);
    EXPECT_TRUE(TournamentBot::Generate(stars().rules().bots, window, -1, 30).empty());
}

// The cut for a late join could push a small final score below what the bot entered with, so the
// entry score has to act as a floor. The hours begin at 0 because it counts from the start.
TEST_F(Tournaments, AWinStreakBotNeverFallsBelowItsEntryScore)
{
    Launch(WEDNESDAY);
    const TimingData window = streak().GetNextEventTiming();
    // The weakest league, and a player who joined late, give the lowest final scores.
    for (const DateTime join : {window.startTime, window.startTime.AddHours(40)}) {
        for (const TournamentBot& bot : TournamentBot::Generate(streak().rules().bots, window, 49, 18)) {
            for (int hour = 0, last = 0; hour <= 48; ++hour) {
                const int score = bot.GetScore(window, window.startTime.AddHours(hour), join);
                EXPECT_GE(score, std::exchange(last, score)) << bot.name << " at hour " << hour;
            }
            EXPECT_GE(bot.GetScore(window, window.endTime, join), bot.minStartScore) << bot.name;
        }
    }
}

// Final ranks count from zero: 14, the fifteenth place, is the last to move up, 15 to 25 stay, and
// 26 moves down. The highest league, 4, and the lowest, 0, have nowhere further to go.
TEST_F(Tournaments, TheFinalRankMovesTheLeagueWhenTheNextOneStarts)
{
    Launch(MONDAY);
    const struct {
        int league, finalRank, nextLeague;
    } cases[] = {{2, 14, 3}, {2, 15, 2}, {2, 25, 2}, {2, 26, 1}, {4, 0, 4}, {0, 49, 0}};
    for (const auto& [league, finalRank, nextLeague] : cases) {
        // Both are set for each case, since the claim before it has already moved the league.
        stars().entry().league = league;
        stars().entry().finalRank = finalRank;
        stars().ClaimRankReward({});
        EXPECT_EQ(stars().entry().league, nextLeague) << "rank " << finalRank;
    }
}

TEST_F(Tournaments, APlayerWithNoScoreIsShutOutOfTheLastHoursAndKeepsTheLeague)
{
    Launch(MONDAY);
    TakeActions();
    // This is 47 hours into the window, with one hour left to play.
    game().Skip(46 * HOUR);
    game().Wait(1);
    EXPECT_EQ(stars().status(), Status::FORCE_LOCKED);
    EXPECT_FALSE(game().IsVisible("StarTournamentButton"));

    // Now an hour past the end. With no score there is no result to claim, so the status goes
    // straight to no event instead of waiting as over.
    game().Skip(2 * HOUR);
    game().Wait(1);
    EXPECT_EQ(stars().status(), Status::NO_EVENT_AVAILABLE);
    EXPECT_EQ(stars().entry().league, 2);
    EXPECT_THAT(TakeActions(), ElementsAre("ended", "started")); // The second is the win streak's.
}

// The entry belongs to one start time. A setting that leaves that time alone keeps the score, and
// one that moves it begins a new entry, unless a finished result still waits for its claim.
TEST_F(Tournaments, ANewWinStreakScheduleReplacesARunningTournamentButNotAnUnclaimedOne)
{
    Launch(WEDNESDAY);
    streak().entry().score = 5;
    Config::instance().Set("winStreak.botCount", 30);
    EXPECT_EQ(streak().status(), Status::ACTIVE);
    EXPECT_EQ(streak().entry().score, 5);
    Config::instance().Set("winStreak.startHour", 7);
    EXPECT_EQ(streak().entry().score, 0);

    streak().entry().score = 5;
    // Monday the 21st at 9:00, long after the window has closed.
    game().Skip(5 * 24 * HOUR);
    game().WaitFor("the end", [] { return streak().status() == Status::OVER; });
    Config::instance().Set("winStreak.isTwoTimesPerWeek", true);
    EXPECT_EQ(streak().status(), Status::OVER);
    EXPECT_EQ(streak().entry().score, 5);

    streak().ClaimRankReward({});
    // The claim releases the entry to the waiting schedule, whose extra Monday tournament began at
    // 7:00 that day.
    EXPECT_EQ(streak().entry().startTime, DateTime(2026, 12, 21, 7));
}

// It is Friday 5:00, and the running window ends at 8:00. A start at midnight would have ended it
// at 0:00, so the new schedule shows no event, but the old end still counts for the score already
// earned.
TEST_F(Tournaments, AWinStreakThatANewScheduleHidesIsStillPaidWhenItEnds)
{
    Launch(WEDNESDAY.AddHours(44));
    streak().entry().score = 5;
    Config::instance().Set("winStreak.startHour", 0);
    EXPECT_EQ(streak().status(), Status::NO_EVENT_AVAILABLE);

    game().Skip(4 * HOUR);
    game().WaitFor("the end", [] { return streak().status() == Status::OVER; });
    EXPECT_EQ(streak().entry().finalScore, 5);
}

// The two foreign keys resemble the tournament's own: one has its name after another prefix, the
// other only begins with the same letters. Neither may count as a change.
TEST_F(Tournaments, OnlyItsOwnConfigurationKeysMakeATournamentLookAgain)
{
    Launch(MONDAY);
    ASSERT_EQ(stars().status(), Status::ACTIVE);
    // Below the unlock level, a second look locks it: that shows whether a change made it look.
    Profile::instance().progress().savedLevel = 0;
    Config::instance().SetValue("passes.starTournamentTarget", 5);
    Config::instance().SetValue("starTournamentPlus.enabled", true);
    EXPECT_EQ(stars().status(), Status::ACTIVE);
    Config::instance().Set("starTournament.botCount", 30);
    EXPECT_EQ(stars().status(), Status::LOCKED);
}

} // namespace
} // namespace rummage
