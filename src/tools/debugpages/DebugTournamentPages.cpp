#include "tools/debugpages/DebugTournamentPages.h"

#include "backend/OnlineTimeManager.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "features/events/tournaments/winstreak/WinStreakManager.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileSuperBooster.h"
#include "profile/events/ProfileRaces.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugClockJump.h"

namespace rummage {
namespace {

Profile& saved()
{
    return Profile::instance();
}

/// While a tournament can be started: neither locked nor without the clock.
bool CanStart(const TournamentManager& tournament)
{
    return tournament.status() != TournamentStatus::LOCKED && tournament.status() != TournamentStatus::OFFLINE;
}

/// Forgets the saved tournament, brings the clock to the next window's start when it lies ahead, and starts it there.
/// The toast says whether one started.
void StartNewTournament(TournamentManager& tournament, const std::function<void(const std::string&)>& toast)
{
    tournament.ResetTournament();
    tournament.RefreshStatus();
    const DateTime start = tournament.GetNextEventTiming().startTime;
    if (OnlineTimeManager::instance().utcNow() < start)
        DebugClockJump::JumpTo(start);
    const bool started = tournament.TryStartsNewTournament();
    tournament.RefreshStatus();
    toast(started ? "New Tournament started" : "Nothing changed: no tournament could start");
}

/// One spacer, then a "Reset Tutorial Popup" button that clears the flag and saves.
void ResetTutorialButton(Object& parent, bool& showedTutorial)
{
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Reset Tutorial Popup",
        [&showedTutorial] {
            showedTutorial = false;
            Profile::Save();
        },
        true, true);
}

} // namespace

void DebugStarsTournamentPopup::CreateControls(Object& parent)
{
    const auto toast = [this](const std::string& text) { ShowToast(text); };
    StarTournamentManager& stars = StarTournamentManager::instance();
    DebugHeaderControl::Create(parent, "Stars Tournament");
    DebugButtonControl::Create(parent, "Start New", [&stars, toast] { StartNewTournament(stars, toast); },
        {.isEnabled = [&stars] { return CanStart(stars); }, .isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Stars Collected", [] { return saved().starTournament().score; },
        [](int value) {
            ProfileStarTournament& tournament = saved().starTournament();
            // The progress shown never runs ahead of the stars.
            if (tournament.lastStarsCollected >= value)
                tournament.lastStarsCollected = value;
            tournament.score = value;
        },
        true, true);
    ResetTutorialButton(parent, saved().starTournament().showedTutorial);

    WinStreakManager& streak = WinStreakManager::instance();
    DebugSpacerControl::Create(parent);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Win Streak Tournament");
    DebugButtonControl::Create(parent, "Start New", [&streak, toast] { StartNewTournament(streak, toast); },
        {.isEnabled = [&streak] { return CanStart(streak); }, .isTop = true});
    DebugButtonControl::Create(parent, "Reset",
        [this, &streak] {
            saved().winStreak().Reset();
            Profile::Save();
            streak.RefreshStatus();
            ShowToast("Tournament Details has been reset");
        },
        {.isEnabled = [&streak] { return CanStart(streak); }, .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Currency Collected", [] { return saved().winStreak().score; },
        [](int value) {
            saved().winStreak().score = value;
            Profile::Save();
        },
        true, true);
    ResetTutorialButton(parent, saved().winStreak().showedTutorial);
}

void DebugNoLossRacePopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(parent, "Start New", [this] { StartNew(); },
        {.isEnabled =
                [] {
                    const NoLossRaceStatus status = NoLossRaceManager::instance().status();
                    return status == NoLossRaceStatus::NON_ACTIVE || status == NoLossRaceStatus::ACTIVE
                        || status == NoLossRaceStatus::OVER;
                },
            .isTop = true,
            .isBottom = true});
    DebugSpacerControl::Create(parent);
    ProfileNoLossRace& race = NoLossRaceManager::entry();
    DebugValueControl::Create(
        parent, "Consecutive Wins", [&race] { return race.consecutiveWins; },
        [&race](int value) { race.consecutiveWins = value; },
        {.resetValue = [&race] { race.consecutiveWins = 0; },
            .maxValue = race.target,
            .isTop = true,
            .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Current Tier", [&race] { return race.tieridx + 1; }, [&race](int value) { race.tieridx = value - 1; },
        {.resetValue = [&race] { race.tieridx = 0; },
            .minValue = 1,
            .maxValue = NoLossRaceManager::instance().GetNumOfTiers(),
            .isTop = true,
            .isBottom = true});
}

void DebugNoLossRacePopup::StartNew()
{
    NoLossRaceManager& race = NoLossRaceManager::instance();
    race.ResetRace(false);
    race.RefreshStatus();
    if (race.status() == NoLossRaceStatus::NON_ACTIVE && !DebugClockJump::JumpTo(race.GetNextEventStartTime()))
        return ShowToast(DebugClockJump::START_NOT_CORRECT);
    ShowToast("New Race started");
}

void DebugFirstTryChallengePopup::CreateControls(Object& parent)
{
    FirstTryChallengeManager& challenge = FirstTryChallengeManager::instance();
    DebugButtonControl::Create(parent, "Start New",
        [this, &challenge] {
            challenge.ResetEvent();
            FirstTryChallengeManager::entry().cooldownFinishTime = DateTime::MIN;
            challenge.RefreshStatus();
            if (challenge.status() == FirstTryChallengeStatus::NON_ACTIVE)
                DebugClockJump::JumpTo(challenge.GetNextEventStartTime());
            ShowToast("New Challenge started");
        },
        {.isEnabled =
                [&challenge] {
                    return challenge.status() != FirstTryChallengeStatus::LOCKED
                        && challenge.status() != FirstTryChallengeStatus::PENDING;
                },
            .isTop = true});
    DebugButtonControl::Create(parent, "Reset", [this] {
        FirstTryChallengeManager::entry().Reset();
        ShowToast("First Try Challenge was reset");
    });
    DebugButtonControl::Create(
        parent, "Reset Cooldown",
        [this] {
            FirstTryChallengeManager::entry().cooldownFinishTime = DateTime::MIN;
            Profile::Save();
            ShowToast("Cooldown was reset");
        },
        false, true);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Consecutive Wins", [] { return FirstTryChallengeManager::entry().consecutiveWins; },
        [&challenge](int value) { challenge.SetConsecutiveWin(value); },
        {.resetValue = [&challenge] { challenge.SetConsecutiveWin(0); },
            .maxValue = FirstTryChallengeManager::TIER_TARGET,
            .isTop = true,
            .isBottom = true});
}

void DebugSuperBooster::SetWins(int wins)
{
    ProfileSuperBooster& booster = saved().superBooster();
    const int target = SuperBoosterManager::instance().levelsTargetToActivate();
    if (booster.winsCounter >= target && wins < target)
        booster.isActivationShown = false;
    booster.winsCounter = wins;
    Profile::Save();
}

void DebugSuperBooster::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            saved().superBooster().Reset();
            ShowToast("Super Booster was reset");
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(parent, "Wins Counter", [] { return saved().superBooster().winsCounter; }, SetWins,
        {.resetValue =
                [] {
                    saved().superBooster().winsCounter = 0;
                    saved().superBooster().isActivationShown = false;
                    Profile::Save();
                },
            .maxValue = 999,
            .isTop = true,
            .isBottom = true});
}

} // namespace rummage
