/*
 * Connects the star and the win-streak tournaments to the rest of the game by filling its hooks.
 * Each installer registers its components, adds its manager to the scene, passes it to PlugIn for
 * the hooks that both share, and then fills its own. After that the hooks call back into the
 * managers: the home screen asks whether a popup is due and opens it, and a finished level asks
 * what it earned. The manager has to be added first, since the hooks are bound to it.
 */
#include "features/events/tournaments/TournamentsFeature.h"

#include "features/events/common/StreakBar.h"

#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/values/Checked.h"
#include "features/events/crowns/CrownRushHooks.h"
#include "features/events/crowns/CrownRushManager.h"
#include "features/events/tournaments/star/StarTournamentButton.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "features/events/tournaments/star/StarTournamentScreen.h"
#include "features/events/tournaments/winstreak/CrownRushProgressWinStreak.h"
#include "features/events/tournaments/winstreak/WinStreakManager.h"
#include "features/events/tournaments/winstreak/WinStreakProgressBarWins.h"
#include "features/events/tournaments/winstreak/WinStreakScreen.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsPanel.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/notifications/NotificationHooks.h"
#include "level/Level.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

// Either tournament

bool IsDue(const TournamentManager& tournament, HomePanel& panel)
{
    // Only asks, and changes nothing. OpenIfDue reads the same parameter but also records that the
    // popup was shown.
    return tournament.IsGoingToShowPopup(panel.requests().Get<int>(tournament.rules().winKey));
}

bool OpenIfDue(TournamentManager& tournament, HomePanel& panel)
{
    const std::string winKey(tournament.rules().winKey);
    // A first win ends here too: HandleAutoActions records it and returns false, so nothing opens.
    if (!tournament.HandleAutoActions(panel.requests().Get<int>(winKey)))
        return false;
    // Cleared so that the same win is not handed to HandleAutoActions again on a later pass.
    panel.requests().Set(winKey, 0);
    // The button is looked up by the id under which PlugIn fills the buttons slot, so the two must
    // stay the same.
    panel.GetButton<TournamentButton>(tournament.rules().id)->Open(true);
    return true;
}

void PlugIn(TournamentManager& tournament)
{
    const std::string_view slot = tournament.rules().id;
    LevelHooks::unlocks.Fill(slot, tournament, &TournamentManager::TryToUnlock);
    HomeHooks::buttons.Fill(slot, tournament.rules().button);
    HomeHooks::screenMoves.Fill(slot, {.screen = std::string(tournament.rules().screen)});
    // These two belong together: IsDue must agree with OpenIfDue on when there is something to do,
    // and both get their answer from IsGoingToShowPopup.
    HomeHooks::pendingPopups.Fill(slot, tournament, IsDue);
    HomeHooks::autoPopups.Fill(slot, tournament, OpenIfDue);
}

// The star tournament

int StarsEarned(const StarTournamentManager& stars, const LevelOutcome& outcome)
{
    // An unfinished level earns nothing, nor does one finished while stars cannot be collected.
    return outcome.stats.completed && stars.CanCollectStars() ? outcome.stats.starsAwarded : 0;
}

/// The start of the next tournament that has not begun.
std::vector<PlannedNotification> PlanNextStart(const StarTournamentManager& stars)
{
    // Being online matters because GetNextEventTiming returns unset dates otherwise.
    if (!stars.initialized() || !stars.isUnlocked() || !stars.isOnline())
        return {};
    const DateTime now = Clock::utcNow();
    DateTime start = stars.GetNextEventTiming().startTime;
    // While a window is open the timing is that of the running tournament, whose start has passed,
    // so the next one is a week on. Five hours after a start the notice is planned 168 - 5 = 163
    // hours ahead.
    if (now >= start)
        start = start.AddDays(7);
    return {{LocalNotificationId::StarTournamentStarted, start - now}};
}

void InstallStarTournament(Scene& scene)
{
    Components::Register<StarTournamentButton, StarTournamentScreen>();
    auto& stars = scene.AddManager<StarTournamentManager>();
    PlugIn(stars);
    // The lambdas here capture the manager itself and not the local name, so they stay valid after
    // this function returns, for as long as the manager lives.
    GameScreenHooks::earnings.Fill(stars.rules().id,
        {{stars.rules().earningsKey, [&stars](const LevelOutcome& outcome) { return StarsEarned(stars, outcome); }}});
    // The reward list is empty, but ClaimRankReward still clears the ended tournament and
    // refreshes the status.
    HomeHooks::rewardsClaimed.Fill(
        stars.rules().id, {"stars_tournament", [&stars](HomePanel&) { stars.ClaimRankReward({}); }});
    NotificationHooks::sources.Fill(stars.rules().id, {.plan = [&stars] { return PlanNextStart(stars); }});
}

// The win-streak tournament

int PointsEarned(const LevelOutcome& outcome)
{
    const int points = WinStreakManager::GetCurrentMultiplier(outcome.stats.currentCrownLevel);
    // The multiplier counts only for a level won with "winStreak", the name that also fills
    // startedFeatures below.
    return outcome.WasWonWith("winStreak") ? points : 0;
}

std::optional<LevelCompleteBar> StreakBar(const WinStreakManager& streak, const Level& level)
{
    if (!streak.IsWinStreakKnownAsActive())
        return {};
    // Past the fourth crown the bar stays on its top step.
    const int crownLevel = std::min(level.stats().currentCrownLevel, StreakBar::MAX_LEVEL);
    return LevelCompleteBar{
        "WinStreakProgressBar", StreakBar::LevelCompleteState("LevelCompleteWinStreakProgress", crownLevel)};
}

std::optional<LostProgress> StreakAtStake(const WinStreakManager& streak)
{
    if (!streak.IsWinStreakKnownAsActive())
        return {};
    // The crown level is read when the pose is applied, not when this value is built.
    const auto pose = [](Object& bar) {
        StreakBar::PoseLost(bar, "LostItemsWinStreakProgress", CrownRushManager::instance().currentLevel());
    };
    return LostProgress{.opensPage = false, .isCounted = true, .illustration = "WinStreakProgressBar", .pose = pose};
}

void InstallWinStreak(Scene& scene)
{
    Components::Register<WinStreakProgressBarWins, WinStreakScreen>();
    Components::Register<CrownRushProgressWinStreakElement>();
    auto& streak = scene.AddManager<WinStreakManager>();
    PlugIn(streak);
    CrownRushHooks::fourthCrown.Fill(streak, &WinStreakManager::IsWinStreakKnownAsActive);
    CrownRushHooks::highRewardsTest.Fill(streak, &WinStreakManager::crownHighRewardsTestActive);
    PreGameHooks::cards.Fill("winStreak", "CrownRushProgressWinStreak");
    GameScreenHooks::startedFeatures.Fill("winStreak", streak, &WinStreakManager::IsWinStreakKnownAsActive);
    // PointsEarned needs no manager bound to it, since the multiplier comes from a static method.
    GameScreenHooks::earnings.Fill(streak.rules().id, {{streak.rules().earningsKey, PointsEarned}});
    LevelCompleteHooks::bars.Fill("winStreak", streak, StreakBar);
    LostItemsHooks::streaks.Fill("winStreak", streak, StreakAtStake);
}

} // namespace

void InstallTournaments(Scene& scene)
{
    // Registered here once because both tournaments use this button type: OpenIfDue asks for it
    // whichever of them is due.
    Components::Register<TournamentButton>();
    InstallStarTournament(scene);
    InstallWinStreak(scene);
}

} // namespace rummage
