/*
 * Scores a tournament by the crown level of won levels instead of their stars, through a table of
 * multipliers. The configuration decides whether it runs once or twice a week, so a configuration
 * change can move the window under a running tournament. OnConfigChanged compares end times to
 * notice this, and then starts the tournament of the new schedule.
 */
#include "features/events/tournaments/winstreak/WinStreakManager.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "level/Level.h"
#include "level/stats/LevelStats.h"
#include "profile/Profile.h"

#include <algorithm>

namespace rummage {
namespace {

// Each number is the last rank of its prize, counted from 0, so the entries must rise: 29 covers
// places 11 to 30, and places after 50 have none.
constexpr RankReward RANK_REWARDS[] = {
    {0, "winStreak1stPlace", "FirstPlace"},
    {1, "winStreak2ndPlace", "SecondPlace"},
    {2, "winStreak3rdPlace", "ThirdPlace"},
    {9, "winStreak4To10Place", "FourthPlace"},
    {29, "winStreak11To30Place", "FifthPlace"},
    {49, "winStreak31To50Place", "SixthPlace"},
};

constexpr TournamentRules RULES{
    .id = "winStreak",
    .analyticsName = "winStreak",
    .earningsKey = "winStreakCurrency",
    .winKey = "winStreakCurrency",
    .button = {"WinStreakButton", PLACEMENT::LEFT, "WIN_STREAK"},
    .trophyOverlay = "RewardOverlayWinStreakTrophy",
    .startedPopup = "winStreakStarted",
    .screen = "winStreakScreen",
    .finishedText = "winStreakFinished",
    .rankRewards = RANK_REWARDS,
    .unprizedRowsKeepContainer = true,
    .bots = {.maxCurveShape = 3, .scoreOptions = WinStreakManager::SCORE_OPTIONS},
};

} // namespace

int WinStreakManager::GetCurrentMultiplier(int crownLevel)
{
    // A crown level outside the table still scores 1.
    return HasIndex(SCORE_OPTIONS, crownLevel) ? SCORE_OPTIONS[crownLevel] : 1;
}

WinStreakManager::WinStreakManager() : TournamentManager(RULES) { }

ProfileWinStreak& WinStreakManager::entry() const
{
    return Profile::instance().winStreak();
}

bool WinStreakManager::crownHighRewardsTestActive() const
{
    return Config::instance().GetValue(Key("crownHighRewardsTestActive"), false);
}

TimingData WinStreakManager::WindowAt(DateTime now) const
{
    const TimingData wednesday = WeeklyWindow(DayOfWeek::WEDNESDAY, now);
    const bool isTwoTimesPerWeek = Config::instance().GetValue(Key("isTwoTimesPerWeek"), false);
    // With the flag set, the window that orders first of the two is taken, by the comparison of
    // TimingData itself.
    return isTwoTimesPerWeek ? std::min(WeeklyWindow(DayOfWeek::MONDAY, now), wednesday) : wednesday;
}

int WinStreakManager::ScoreOf(const Level& level) const
{
    return GetCurrentMultiplier(level.stats().currentCrownLevel);
}

void WinStreakManager::ClearProgress()
{
    TournamentManager::ClearProgress();
    // The base class does not know this field; without the reset the pre-game tutorial would count
    // as shown in the next tournament too.
    entry().showedPreGamePopupTutorial = false;
}

void WinStreakManager::OnConfigChanged()
{
    // A new schedule replaces the running tournament, but never one whose reward is waiting.
    if (!isUnlocked() || !isOnline() || hasEndedWithScore() || GetNextEventTiming().endTime == entry().endTime)
        return RefreshStatus();
    // Reached only when the end time differs, so a configuration change that leaves the schedule
    // alone keeps the player's progress. The save follows, so that it stores the outcome of the
    // start.
    StartTournamentIfOpen();
    Profile::Save();
}

} // namespace rummage
