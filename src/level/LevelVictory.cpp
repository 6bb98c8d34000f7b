// What a won Level earns and moves on, and the count of wins in a row.
#include "level/Level.h"

#include "backend/VersionUpdateManager.h"
#include "backend/server/ServerManager.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "level/LevelHooks.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/economy/ProfileAdvertisement.h"
#include "profile/economy/ProfilePacks.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr int MOST_STARS = 3;

// Goes from three stars down, so the first threshold reached is the highest one earned. Thresholds
// are percentages and the score a fraction: a threshold of 50 is reached from 0.5. A key missing
// from the configuration counts as 0, which a score of 0 reaches too.
int StarsFor(float score, LevelBadge badge)
{
    const char* table = badge == LevelBadge::EXTREME ? "extraHard" : badge == LevelBadge::HARD ? "hard" : "easy";
    for (int stars = MOST_STARS; stars > 0; --stars) {
        const std::string key = fmt::format("game.levelCompleteStarsThresholds.{}.star{}", table, stars);
        if (score >= Config::instance().GetValue(key, 0.f) / 100)
            return stars;
    }
    return 0;
}

/// What every won level clears of the attempt.
void CloseAttempt()
{
    ProfileProgress& progress = Profile::instance().progress();
    progress.savedGame = {};
    progress.matchMade = false;
    progress.attempts = 0;
    progress.lastWinDate = DateTime::Now();
    Profile::instance().advertisement().ResetsOotRVCounterLeftPerLevel();
}

/// Clears what the profile keeps of the attempts at the player's level.
void CloseAttempts()
{
    // A won challenge goes through CloseAttempt alone, which leaves these records of the player's
    // own level standing.
    ProfileProgress& progress = Profile::instance().progress();
    progress.difficulty = LevelDifficulty::NORMAL;
    CloseAttempt();
    progress.lastAttemptDate = DateTime::MIN;
    progress.playedUniqueDaysAttemptsCount = 0;
}

} // namespace

void Level::CalculateScore()
{
    // With a multiplier of 1, 30 of 120 seconds left make a score of 0.25. Without the setting the
    // multiplier is 0, and so is the score.
    const float multiplier = Config::instance().GetValue("game.scoreTimeRemainingMultiplier", 0.f);
    m_stats->timeRemainingScore = multiplier * Divide(m_timeRemaining, m_duration);
    m_stats->score = m_stats->timeRemainingScore;
    m_stats->starsAwarded = StarsFor(m_stats->score, m_badge);
}

void Level::HandleVictory()
{
    if (auto* versions = VersionUpdateManager::existing())
        versions->newItemsBehaviorDidWinALevel = true;
    CalculateScore();
    m_stats->completed = true;
    if (isChallengeLevel())
        return HandleChallengeVictory();

    const Profile& profile = Profile::instance();
    ProfileProgress& progress = profile.progress();
    // Read this early because CloseAttempts sets the attempts back to 0, and the server is told
    // the answer after that.
    const bool isFirstTry = progress.attempts <= 1;
    if (isFirstTry)
        CountOne(profile.server().firstTimeWins);
    ReportEndedAnalytics();
    OnVictory.Raise(*this);

    // Has to be asked before savedLevel moves on, as it is about the level just won. The listeners
    // of OnVictory above still find the old number too.
    if (LevelManager::instance().IsItemPacksLevel(progress.savedLevel))
        ++profile.packs().level;
    ++progress.savedLevel;
    CloseAttempts();

    // savedLevel is already the next level here: winning level 12 sends 13.
    if (auto* server = ServerManager::existing())
        server->SendData(progress.savedLevel, TruncateToInt(m_stats->score), m_stats->starsAwarded, isFirstTry);
    LevelHooks::victorySteps.CallAll(*this);
    LevelHooks::unlocks.CallAll();
    // Comes last, so that what the steps and unlocks change in the profile is saved with the rest.
    Profile::Save();
}

void Level::HandleChallengeVictory()
{
    ReportEndedAnalytics();
    // A challenge level neither adds to the streak nor ends it.
    Profile::instance().progress().winInARow = m_currentWinInARow;
    OnVictoryChallengeLevel.Raise(*this);
    CloseAttempt();
    Profile::Save();
}

void Level::HandleLevelStartedWinInRow()
{
    // The saved streak is 0 until the level is won, so that killing the game ends it too.
    m_currentWinInARow = std::exchange(Profile::instance().progress().winInARow, 0);
    Profile::Save();
}

void Level::HandleLevelVictoryWinInRow()
{
    // Counts on from the streak that HandleLevelStartedWinInRow put aside, since the saved one was
    // set to 0 there.
    CountOne(m_currentWinInARow);
    Profile::instance().progress().winInARow = m_currentWinInARow;
    Profile::Save();
}

void Level::HandleLevelLostWinInRow()
{
    Profile::instance().progress().winInARow = m_currentWinInARow = 0;
    Profile::Save();
}

bool Level::IsCurrentLevelInLoop()
{
    // A challenge still in play answers false whatever the level manager says. Once it is DONE,
    // the manager decides.
    if (const Level* level = current(); level && level->isChallengeLevel() && level->state() != State::DONE)
        return false;
    return LevelManager::instance().IsInLoop();
}

} // namespace rummage
