/*
 * Scores a tournament by the stars of levels and pays personal chests on the way. Two numbers in
 * the profile entry drive it: score, and lastStarsCollected, the score up to which chests are
 * settled. A chest is due while its target lies above the second but not above the first, and
 * claiming or settling raises the second to the first. Targets are read from the configuration on
 * each call, so callers must allow for an empty list.
 */
#include "features/events/tournaments/star/StarTournamentManager.h"

#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "level/Level.h"
#include "level/stats/LevelStats.h"
#include "profile/Profile.h"

#include <fmt/core.h>

namespace rummage {
namespace {

// The number is the last rank a prize covers, counted from 0: 9 closes places 4 to 10.
constexpr RankReward RANK_REWARDS[] = {
    {0, "starTournament1stPlace", "FirstPlace"},
    {1, "starTournament2ndPlace", "SecondPlace"},
    {2, "starTournament3rdPlace", "ThirdPlace"},
    {9, "starTournament4To10Place", "FourthPlace"},
};

constexpr TournamentRules RULES{
    .id = "starTournament",
    .analyticsName = "starsTournament",
    .earningsKey = "tournamentStarsAwarded",
    .winKey = "stars",
    .button = {"StarTournamentButton", PLACEMENT::LEFT, "STAR_TOURNAMENT"},
    .trophyOverlay = "RewardOverlayStarTournamentTrophy",
    .startedPopup = "starTournamentStarted",
    .screen = "starTournamentScreen",
    .finishedText = "starTournamentFinishedPopupHeader",
    .rankRewards = RANK_REWARDS,
    .bots = {.maxCurveShape = 5},
};

} // namespace

StarTournamentManager::StarTournamentManager() : TournamentManager(RULES) { }

ProfileStarTournament& StarTournamentManager::entry() const
{
    return Profile::instance().starTournament();
}

int StarTournamentManager::ScoreOf(const Level& level) const
{
    return level.stats().starsAwarded;
}

void StarTournamentManager::ClearProgress()
{
    TournamentManager::ClearProgress();
    entry().lastStarsCollected = 0;
    // Chest numbers repeat in the next tournament, where a number left over here would silence the
    // chest that shares it.
    m_emptyChest = 0;
}

Json StarTournamentManager::GetLevelEndedAnalyticsParams(const Level& level, bool victory) const
{
    if (level.mode() != LevelMode::STANDARD || status() != Status::ACTIVE)
        return {};
    // Counts on a score that does not hold this level yet: at 40 stars, a win worth 3 reports 43.
    const int64_t won = victory && CanCollectStars() ? ScoreOf(level) : 0;
    return Json::Object({{"tournamentProgress", entry().score + won}});
}

std::vector<int> StarTournamentManager::chestsTarget() const
{
    std::vector<int> targets = Config::instance().GetArray<int>(Key("personalChestsTarget"));
    // All or nothing: two configured targets give none, four give the first three.
    targets.resize(Count(targets) < CHEST_PRESENTS_AMOUNT ? 0 : CHEST_PRESENTS_AMOUNT);
    return targets;
}

int StarTournamentManager::GetChestAfter(int stars) const
{
    const std::vector<int> targets = chestsTarget();
    for (int chest = 1; chest <= Count(targets); ++chest) {
        // A target equal to the stars counts as reached: with targets 10, 20 and 40, 10 stars lead
        // to chest 2.
        if (At(targets, chest - 1) > stars)
            return chest;
    }
    return 0;
}

bool StarTournamentManager::hasRewardsPending() const
{
    const int chest = GetCurrentChest();
    // A higher chest reached later has another number, so it calls the player again.
    return chest > 0 && chest != m_emptyChest;
}

int StarTournamentManager::GetCurrentChest() const
{
    const std::vector<int> targets = chestsTarget();
    // Runs from the top so that the highest wins: settled at 5 with a score of 25, targets 10, 20
    // and 40 give chest 2.
    for (int chest = Count(targets); chest > 0; --chest) {
        const int target = At(targets, chest - 1);
        if (entry().lastStarsCollected < target && target <= entry().score)
            return chest;
    }
    return 0;
}

std::vector<Reward> StarTournamentManager::GetChestRewards(int presentNum) const
{
    return RewardManager::instance().GetRewards(fmt::format("starTournamentChest{}", presentNum));
}

void StarTournamentManager::ClaimChest(int presentNum, const std::vector<Reward>& rewards)
{
    const std::string tier = fmt::format("tier{}", presentNum);
    // Takes the whole score rather than the chest's target, so that lower chests reached meanwhile
    // cannot come due afterwards.
    entry().lastStarsCollected = entry().score;
    RewardManager::instance().Claim(rewards, "starTournamentTier", Json::Object({{"challengeAction", tier}}));
    Profile::Save();

    OnPersonalRewardCollected.Raise(presentNum);
    const std::vector<int> targets = chestsTarget();
    const int* target = TryAt(targets, presentNum - 1);
    // The name comes before the tier here; Report sets it again in the same place.
    Report(tier,
        Json::Object({{"tournamentName", rules().analyticsName}, {"tournamentUserTierTarget", target ? *target : 0},
            {"tournamentProgress", entry().score}}));
}

void StarTournamentManager::SettleChests()
{
    // The exchange returns the old value, so a score that was already settled costs no save.
    if (std::exchange(entry().lastStarsCollected, entry().score) != entry().score)
        Profile::Save();
}

} // namespace rummage
