/*
 * Plugs the pinata party and its bat rush into the game: registers the components, adds the
 * manager to the scene, then fills the level, loss, analytics and home hooks with callbacks on it.
 * NoteBatLevel copies the streak into the level's stats when a level starts; the bats of a win and
 * the bar on the complete screen are worked out from that copy, while losses go straight to
 * BatRushManager. The callbacks hold a reference to the manager, so they must not run once it is
 * gone.
 */
#include "features/events/orders/pinata/PinataPartyFeature.h"

#include "analytics/AnalyticsHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/common/StreakBar.h"
#include "features/events/orders/pinata/BatRushManager.h"
#include "features/events/orders/pinata/PinataBreakOverlay.h"
#include "features/events/orders/pinata/PinataItem.h"
#include "features/events/orders/pinata/PinataPartyButton.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "features/events/orders/pinata/PinataPartyPopups.h"
#include "features/events/orders/pinata/PinataPartyProgress.h"
#include "features/events/orders/pinata/PinataPartyScreen.h"
#include "features/events/orders/pinata/PinataPartyWinStreak.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "home/HomeHooks.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "profile/Profile.h"
#include "profile/events/ProfilePinataParty.h"

namespace rummage {
namespace {

using Manager = PinataPartyManager;

constexpr std::string_view STREAK_BAR = "PinataPartyProgressBar";

/// The bats are counted by the streak as it stood before this win; only then does the streak rise.
void OnVictory(Manager& party, Level& level)
{
    party.OnVictory(level);
    BatRushManager::instance().OnLevelVictory(level);
}

// The level is stored before the check, so the stats hold the streak at the start even when the
// answer is false. PinataPartyManager::BatsForLevel, BatsEarned and StreakBarOf read this copy,
// which keeps their numbers the same after the win has raised the streak.
bool NoteBatLevel(const Manager& party, Level& level)
{
    level.stats().currentBatLevel = BatRushManager::instance().currentLevel();
    return party.CanCountStreak();
}

// The multiplier is itself the number of bats: a multiplier of 3 gives 3. The name "batRush" has
// to match the one that NoteBatLevel is filled under.
int BatsEarned(const LevelOutcome& outcome)
{
    return outcome.WasWonWith("batRush")
        ? BatRushManager::instance().GetCurrentMultiplierX(outcome.stats.currentBatLevel)
        : 0;
}

std::optional<LevelCompleteBar> StreakBarOf(const Manager& party, const Level& level)
{
    if (!party.CanCountStreak())
        return {};
    return LevelCompleteBar{std::string(STREAK_BAR),
        StreakBar::LevelCompleteState("LevelCompletePinataPartyProgress", level.stats().currentBatLevel)};
}

std::optional<LostProgress> StreakAtStake(const Manager& party)
{
    // A multiplier of 1 or less counts as nothing to lose, so no bar is shown then, even while the
    // event runs.
    if (!party.IsBatStreakKnownAsActive() || BatRushManager::instance().GetCurrentMultiplierX(-1) <= 1)
        return {};
    // The streak is read when the pose runs, not when it is made, so a reset in between would show
    // in the bar.
    const auto pose = [](Object& bar) {
        StreakBar::PoseLost(bar, "LostItemsPinataPartyProgress", BatRushManager::instance().currentLevel());
    };
    return LostProgress{.isCounted = true, .illustration = std::string(STREAK_BAR), .pose = pose};
}

// An empty Json, not 0, stands for no active event, which keeps that case apart from an empty
// wallet.
Json PinataBalance(const Manager& party)
{
    return party.IsBatStreakKnownAsActive() ? Json(Manager::entry().batsCollected) : Json();
}

void InstallLevelSide(Manager& party)
{
    Level::OnVictory.Subscribe(party, [&party](Level& level) { OnVictory(party, level); });
    LevelHooks::unlocks.Fill("pinataParty", party, &Manager::TryToUnlock);
    PreGameHooks::cards.Fill("pinataParty", "PinataPartyProgressWinStreak");
    GameScreenHooks::startedFeatures.Fill("pinataParty", party, &Manager::IsBatStreakKnownAsActive);
    GameScreenHooks::startedFeatures.Fill("batRush", party, NoteBatLevel);
    GameScreenHooks::levelLost.Fill("batRush", [] { BatRushManager::instance().OnLevelLost(); });
    GameScreenHooks::challengeLevelLost.Fill("batRush", [] { BatRushManager::instance().OnLevelLost(); });
    GameScreenHooks::earnings.Fill("pinataParty", {{PinataPartyButton::EARNINGS_KEY, BatsEarned}});
    LevelCompleteHooks::bars.Fill("pinataParty", party, StreakBarOf);
    LostItemsHooks::streaks.Fill("pinataParty", party, StreakAtStake);
    AnalyticsHooks::parameters.Fill("pinataParty", {{"pinataBalance", [&party] { return PinataBalance(party); }}});
}

void InstallHomeSide(Manager& party)
{
    HomeHooks::buttons.Fill("pinataParty", {"PinataPartyButton", PLACEMENT::LEFT, "PINATA_PARTY"});
    HomeHooks::screenMoves.Fill("pinataParty", {.screen = std::string(Manager::SCREEN)});
    HomeHooks::pendingPopups.Fill(
        "pinataParty", party, [](const Manager& manager, HomePanel&) { return manager.IsGoingToShowPopup(); });
    // HandleAutoActions is a mere question and changes nothing; the work is left to Open. It also
    // says yes in a last chance with a pinata to hit, where the pending check above says no.
    HomeHooks::autoPopups.Fill("pinataParty", party, [](Manager& manager, HomePanel& panel) -> StepAnswer {
        if (!manager.HandleAutoActions())
            return StepAnswer::PASSED;
        PinataPartyButton::Open(panel);
        return StepAnswer::ACTED_WITHOUT_LIKE_US_SKIP;
    });
}

} // namespace

void InstallPinataParty(Scene& scene)
{
    Components::Register<PinataPartyButton, PinataPartyScreen, PinataItem, PinataBreakOverlay>();
    Components::Register<PinataEventRewardsTrackerElement, PinataPartyEventProgressElement>();
    Components::Register<PinataPartyProgressWinStreakElement, PinataPartyProgressBarWins>();
    Components::Register<PinataPartyStartPopup, PinataPartyReminderPopup, PinataPartyBreakPopup,
        PinataPartySalePopup>();
    // The manager comes first because both install steps bind it into their hooks.
    Manager& party = scene.AddManager<Manager>();
    InstallLevelSide(party);
    InstallHomeSide(party);
}

} // namespace rummage
