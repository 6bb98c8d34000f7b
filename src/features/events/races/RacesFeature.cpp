/*
 * Plugs two race events into the game. InstallRaces runs one installer per event. Each registers
 * the event's components, adds its manager to the scene and fills the shared hook tables under the
 * event's own key, "firstTryChallenge" or "noLossRace". The small functions above each installer
 * are the callbacks behind those hooks: they ask the manager whether something is due, then steer
 * the home panel, count a win, describe what a loss would cost or plan notifications. The
 * callbacks hold no state of their own and work by reference on the manager, which therefore has
 * to outlive the hooks.
 */
#include "features/events/races/RacesFeature.h"

#include "app/strings/StringManager.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/races/firsttry/FirstTryChallengeButton.h"
#include "features/events/races/firsttry/FirstTryChallengeIsland.h"
#include "features/events/races/firsttry/FirstTryChallengeLoading.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/events/races/firsttry/FirstTryChallengePlayerCard.h"
#include "features/events/races/firsttry/FirstTryChallengePopup.h"
#include "features/events/races/firsttry/FirstTryChallengeScreen.h"
#include "features/events/races/firsttry/FirstTryChallengeStartGameInfo.h"
#include "features/events/races/firsttry/RewardOverlayFirstTryChallengeGrandPrize.h"
#include "features/events/races/noloss/NoLossRaceButton.h"
#include "features/events/races/noloss/NoLossRaceElement.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "features/events/races/noloss/NoLossRaceScreen.h"
#include "features/events/races/noloss/NoLossRaceStartGameInfo.h"
#include "features/events/races/noloss/NoLossRaceStartPopup.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "home/HomeAds.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/notifications/NotificationHooks.h"
#include "level/LevelHooks.h"
#include "profile/events/ProfileRaces.h"

namespace rummage {
namespace {

/// The level-complete panel's count of one more win in a row.
bool CountWin(GenericLevelCompleteCounter& counter, std::string_view icon)
{
    // The counter takes an owned string, so the view is copied here. The result is true in every
    // case, which lets callers chain the call behind their own condition with && and report in one
    // expression whether a counter was shown.
    counter.Show(std::string(icon), 1);
    return true;
}

// The first-try challenge

FirstTryChallengeButton& ChallengeButton(HomePanel& panel)
{
    // The key is the one under which the installer fills HomeHooks::buttons. The result is
    // dereferenced at once, so the panel must already hold the button when a callback gets here.
    return *panel.GetButton<FirstTryChallengeButton>("firstTryChallenge");
}

/// The finished run is due on its screen: the button leads there, as a tap would.
bool ShowFinishedRun(FirstTryChallengeManager& challenge, HomePanel& panel)
{
    // HandleOverPopup decides whether anything is due; on false the panel is left untouched and
    // the caller can go on to other popups.
    if (!challenge.HandleOverPopup())
        return false;
    // Passing false has the visit reported as "forcePopup" rather than "button". Open still asks
    // for a nickname first if one is required, and true is returned even when it got no further
    // than that.
    ChallengeButton(panel).Open(false);
    return true;
}

/// Once a slot, through the button, which asks for a nickname first.
bool OfferRunIfDue(FirstTryChallengeManager& challenge, HomePanel& panel)
{
    // The manager's answer comes first, as Open itself does not check whether an offer is due and
    // would show the popup for any pending slot.
    if (!challenge.HandleStartPopup())
        return false;
    ChallengeButton(panel).Open(false);
    return true;
}

/// Back from a level of a run, the path comes before the main screen, which it is handed on to.
bool OpenPathFromLevel(const FirstTryChallengeManager& challenge, const Params& earnings)
{
    if (!challenge.ShouldOpenScreenFromGamePlay())
        return false;
    // Runs before the screen changes, and only once it is certain that the path will be opened;
    // otherwise the banner stays as it was.
    HomeAds::ShowBanner(false);
    // The level's earnings travel along as "gameParams", so that the path's screen can pass them
    // on to the main screen.
    ScreenManager::instance().SetScreen(FirstTryChallengeManager::SCREEN_NAME, {{"gameParams", earnings}}, true);
    return true;
}

// Yields 1 or 0, never more, as the amount of "firstTryChallengeItem" earned. Both conditions are
// needed: a completed level that did not count for the run gives 0, and so does a lost one,
// whatever the manager still says about the last level.
int ChallengeWin(const FirstTryChallengeManager& challenge, const LevelOutcome& outcome)
{
    return outcome.stats.completed && challenge.isCollectedOnLastLevel() ? 1 : 0;
}

/// The grand prize, and how far it is, which a lost level throws away.
std::optional<LostProgress> RunAtStake(const FirstTryChallengeManager& challenge)
{
    // An empty result means that there is nothing to lose, so no illustration is offered.
    if (!challenge.IsKnownAsActive(false))
        return {};
    // Only the manager's reference is captured. The wins and the reward are read when the
    // illustration is posed, not when this function returns, so the manager must still exist by
    // then.
    const auto pose = [&challenge](Object& illustration) {
        constexpr int TARGET = FirstTryChallengeManager::TIER_TARGET;
        // With a target of seven, four wins leave 3 to go and six leave 1. The clamp turns seven
        // wins into 1 instead of 0, and keeps a count below zero from showing more than the
        // target.
        const int away = std::clamp(TARGET - FirstTryChallengeManager::entry().consecutiveWins, 1, TARGET);
        illustration.Find("AmountText")->Get<Text>()->setText(std::to_string(challenge.GetFinalReward(false).amount));
        // The singular has its own string key, chosen for exactly 1; the clamp above means that no
        // wording for 0 is needed.
        illustration.Find("FailText")
            ->Get<Text>()
            ->setText(StringManager::FormatString(
                away == 1 ? "firstTryChallengeWinsAwaySingle" : "firstTryChallengeWinsAway", away));
    };
    return LostProgress{.illustration = "FirstTryChallengeIllustration", .pose = pose};
}

/// The next slot's opening, and the last call of the slot that the player can still play in.
std::vector<PlannedNotification> PlanChallengeSlots(const FirstTryChallengeManager& challenge)
{
    // Without a loaded, unlocked and online event there are no dates to plan from, so no
    // notification is planned.
    if (!challenge.initialized() || !challenge.isUnlocked() || !challenge.isOnline())
        return {};
    // The time is read once, so that the next slot and the planning are worked out from the same
    // moment.
    const DateTime now = Clock::utcNow();
    std::optional<DateTime> end;
    // The end stays empty unless the manager has a pre-game card to show, and PlanWindows is then
    // given no running slot to warn about.
    if (challenge.hasPreGameCard())
        end = FirstTryChallengeManager::entry().challengeEndTime;
    return PlanWindows(
        {LocalNotificationId::FirstTryChallengeStarted, LocalNotificationId::FirstTryChallengeAboutToEnd}, now,
        challenge.NextSlotStart(now), end);
}

// Components are registered before the manager is added, and the manager before the hooks, since
// the hooks bind to it. The key strings have to match those used elsewhere: "firstTryChallenge"
// finds the button on the panel, and "firstTryChallengeItem" is what the button reads its win
// from.
void InstallFirstTryChallenge(Scene& scene)
{
    Components::Register<FirstTryChallengeButton, FirstTryChallengePopup, FirstTryChallengeScreen>();
    Components::Register<FirstTryChallengeIsland, FirstTryChallengeLoading, FirstTryChallengePlayerCard>();
    Components::Register<FirstTryChallengeStartGameInfo, RewardOverlayFirstTryChallengeGrandPrize>();
    auto& challenge = scene.AddManager<FirstTryChallengeManager>();
    LevelHooks::unlocks.Fill("firstTryChallenge", challenge, &FirstTryChallengeManager::TryToUnlock);
    LevelHooks::startModifiers.Fill("firstTryChallenge", challenge, &FirstTryChallengeManager::ModifyLevelStart);
    // Wrapped in a lambda because OnLevelLost takes an argument here, while the hook calls without
    // one.
    GameScreenHooks::levelLost.Fill("firstTryChallenge", [&challenge] { challenge.OnLevelLost(false); });
    GameScreenHooks::earnings.Fill("firstTryChallenge",
        {{"firstTryChallengeItem",
            [&challenge](const LevelOutcome& outcome) { return ChallengeWin(challenge, outcome); }}});
    GameScreenHooks::nextScreens.Fill("firstTryChallenge", challenge, OpenPathFromLevel);
    PreGameHooks::cards.Fill("firstTryChallenge", "FirstTryChallengeStartGameInfo");
    LevelCompleteHooks::counters.Fill(
        "firstTryChallenge", [&challenge](const Level&, GenericLevelCompleteCounter& counter) {
            // The counter appears while a run is known to be active. The no-loss race below asks
            // instead whether the last level was collected.
            return challenge.IsKnownAsActive(false) && CountWin(counter, "emoji:🏝");
        });
    LostItemsHooks::challenges.Fill("firstTryChallenge", challenge, RunAtStake);
    HomeHooks::buttons.Fill("firstTryChallenge", {"FirstTryChallengeButton", PLACEMENT::LEFT, "FIRST_TRY_CHALLENGE"});
    HomeHooks::screenMoves.Fill("firstTryChallenge", {.screen = std::string(FirstTryChallengeManager::SCREEN_NAME)});
    // The pending entries are questions put to the manager, while the autoPopups entries under the
    // same keys act on it and open something. A change to one condition usually needs the same
    // change to the other.
    HomeHooks::pendingPopups.Fill(
        "firstTryChallengeOver", challenge, &FirstTryChallengeManager::IsGoingToShowOverPopup);
    HomeHooks::pendingPopups.Fill(
        "firstTryChallengeStart", challenge, &FirstTryChallengeManager::IsGoingToShowStartPopup);
    HomeHooks::autoPopups.Fill("firstTryChallengeOver", challenge, ShowFinishedRun);
    HomeHooks::autoPopups.Fill("firstTryChallengeStart", challenge, OfferRunIfDue);
    NotificationHooks::sources.Fill(
        "firstTryChallenge", {.plan = [&challenge] { return PlanChallengeSlots(challenge); }});
}

// The no-loss race

NoLossRaceButton& RaceButton(HomePanel& panel)
{
    return *panel.GetButton<NoLossRaceButton>("noLossRace");
}

// Opens the race through its button once the manager says that the start popup is due; otherwise
// nothing is shown and false lets the caller carry on.
bool OfferRaceIfDue(NoLossRaceManager& race, HomePanel& panel)
{
    if (!race.HandleStartPopup())
        return false;
    RaceButton(panel).Open(false);
    return true;
}

// Goes straight to the race's screen without the button, which is why the interaction is reported
// here; in the challenge's counterpart the button's Open does the reporting.
bool ShowFinishedRace(NoLossRaceManager& race, HomePanel& panel)
{
    if (!race.HandlePopup())
        return false;
    panel.ReportInteraction("forcePopup", "noLossRace");
    panel.MoveToScreen("noLossRace");
    return true;
}

// Works like ChallengeWin: 1 for a completed level that the race collected, otherwise 0.
int RaceWin(const NoLossRaceManager& race, const LevelOutcome& outcome)
{
    return outcome.stats.completed && race.isCollectedOnLastLevel() ? 1 : 0;
}

/// The prize of the tier, which a lost level puts at stake.
std::optional<LostProgress> RaceAtStake(const NoLossRaceManager& race)
{
    if (race.status() != NoLossRaceStatus::ACTIVE)
        return {};
    // The tier is looked up when the illustration is posed, so the tooltip shows the rewards of
    // the tier that is current at that moment.
    const auto pose = [&race](Object& illustration) {
        Object& tooltip = *illustration.Find("RewardTooltip");
        tooltip.Get<TooltipRewards>()->Init(race.GetRewards(NoLossRaceManager::entry().tieridx));
        // Follows Init, so the tooltip already has its rewards when it is told to stay open.
        tooltip.Get<TooltipRewards>()->KeepOpen();
    };
    return LostProgress{.illustration = "NoLossRaceIllustration", .pose = pose};
}

/// The next window's opening, and the last call of the open one.
std::vector<PlannedNotification> PlanRaceWindows(const NoLossRaceManager& race)
{
    using enum NoLossRaceStatus;
    if (!race.initialized() || !race.isUnlocked() || !race.isOnline())
        return {};
    const DateTime now = Clock::utcNow();
    std::optional<DateTime> end;
    // An end is passed on only for a race that is pending or active, and DateTime::MIN counts as
    // no end time. Without this check that earliest date would be planned as a real deadline.
    if ((race.status() == PENDING || race.status() == ACTIVE) && race.GetMainEventEndTime() != DateTime::MIN)
        end = race.GetMainEventEndTime();
    // The start time is put through NextWeekly with the current time, as these windows come round
    // by the week, whereas the challenge asks its manager for the next slot.
    return PlanWindows({LocalNotificationId::NoLossRaceStarted, LocalNotificationId::NoLossRaceAboutToEnd}, now,
        NextWeekly(race.GetNextEventStartTime(), now), end);
}

// Follows the same order as the challenge: components, manager, then hooks bound to the manager.
// No start modifier is filled, so this race does not change how a level begins.
void InstallNoLossRace(Scene& scene)
{
    Components::Register<NoLossRaceButton, NoLossRaceElement, NoLossRaceScreen, NoLossRaceStartPopup>();
    Components::Register<NoLossRaceStartGameInfo>();
    auto& race = scene.AddManager<NoLossRaceManager>();
    LevelHooks::unlocks.Fill("noLossRace", race, &NoLossRaceManager::TryToUnlock);
    GameScreenHooks::levelLost.Fill("noLossRace", race, &NoLossRaceManager::OnLevelLost);
    GameScreenHooks::earnings.Fill(
        "noLossRace", {{"noLossItem", [&race](const LevelOutcome& outcome) { return RaceWin(race, outcome); }}});
    PreGameHooks::cards.Fill("noLossRace", "NoLossRaceStartGameInfo");
    LevelCompleteHooks::counters.Fill("noLossRace", [&race](const Level&, GenericLevelCompleteCounter& counter) {
        return race.isCollectedOnLastLevel() && CountWin(counter, "emoji:🚤");
    });
    LostItemsHooks::challenges.Fill("noLossRace", race, RaceAtStake);
    HomeHooks::buttons.Fill("noLossRace", {"NoLossRaceButton", PLACEMENT::LEFT, "NO_LOSS_RACE"});
    // Both flags are switched off explicitly; the challenge's entry leaves them at their defaults.
    HomeHooks::screenMoves.Fill(
        "noLossRace", {.screen = "noLossRace", .resetsNavigation = false, .hidesBanner = false});
    HomeHooks::pendingPopups.Fill("noLossRaceStart", race, &NoLossRaceManager::IsGoingToShowStartPopup);
    HomeHooks::pendingPopups.Fill("noLossRace", race, &NoLossRaceManager::IsGoingToShowPopup);
    HomeHooks::autoPopups.Fill("noLossRaceStart", race, OfferRaceIfDue);
    HomeHooks::autoPopups.Fill("noLossRace", race, ShowFinishedRace);
    NotificationHooks::sources.Fill("noLossRace", {.plan = [&race] { return PlanRaceWindows(race); }});
}

} // namespace

// The two installers share no state here; each one fills its hooks under its own keys.
void InstallRaces(Scene& scene)
{
    InstallFirstTryChallenge(scene);
    InstallNoLossRace(scene);
}

} // namespace rummage
