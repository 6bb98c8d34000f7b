/*
 * Ties the pearl challenge to the rest of the game by filling the hook lists of the level, the
 * game screen, the home screen, analytics and notifications. A board request draws the level's
 * pearls, the intro may be held to spawn a golden one, a win pays the collected pearls into the
 * balance, and the home screen offers the popups that spend it. The hooks hold references to one
 * manager, which also carries the golden pearl flag from the board request to the intro.
 */
#include "features/events/challenges/pearl/PearlChallengeFeature.h"

#include "analytics/AnalyticsHooks.h"
#include "app/audio/SoundEffectManager.h"
#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "features/events/challenges/pearl/GoldenPearl.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignButton.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignElement.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignPopup.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignReminderPopup.h"
#include "features/events/challenges/pearl/PearlCounter.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/notifications/NotificationHooks.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"
#include "level/items/Item.h"
#include "profile/events/ProfileChallenges.h"

namespace rummage {
namespace {

using Manager = PearlChallengeRedesignManager;

/// The picture of the pearls that a level has given, as its counter shows them.
constexpr std::string_view PEARL_PICTURE = "model:pearl";

// Runs for each board request. The count may come back as 0, either by the draw or because the
// balance already covers every unbought slot.
void AskForPearls(Manager& pearls, BoardItemRequest& request)
{
    // Cleared before anything is drawn: the draw is skipped when pearls cannot be collected, and
    // it returns early when the balance suffices. Without this the flag of an earlier level would
    // bring a golden pearl to this one.
    pearls.setDoesGeneratedGoldenPearl(false);
    if (pearls.CanCollectItems())
        request.Add(std::string(Manager::PEARL_ITEM_ID), pearls.GeneratesPearlsCountForLevel(request.badge));
}

// The flag alone is not enough, since the event can end between the draw and the intro. The intro
// hold and the overlay share this test, so that they agree on the event and the flag.
bool HoldsForGoldenPearl(const Manager& pearls)
{
    return pearls.IsChallengeActive() && pearls.doesGeneratedGoldenPearl();
}

std::optional<IntroOverlay> GoldenPearlOverlay(const Manager& pearls, Level& level)
{
    if (level.mode() != Level::Mode::STANDARD || level.state() != Level::State::INTRO || !HoldsForGoldenPearl(pearls))
        return std::nullopt;
    SoundEffectManager::Play("pearlChallengeGoldenPearlActivate");
    // The pearl is spawned before the intro goes on, so it is already on the board when the held
    // phase continues.
    return IntroOverlay{"GoldenPearlOverlay", [](Level& held) {
                            GoldenPearl::Spawn(held.board());
                            held.ContinueIntroPhase();
                        }};
}

void InstallLevelSide(Manager& pearls)
{
    // The golden pearl lives on the manager's object, and the two subscriptions below are made in
    // its name.
    auto& golden = pearls.object().Add<GoldenPearl>();
    Item::OnGoldenPhase.Subscribe(golden,
        [&golden](Item& item, CollectTarget* counter) { golden.CreateAndActivateExplosionEffect(item, counter); });
    Level::OnComplete.Subscribe(golden, [&golden] { golden.Reset(); });

    LevelHooks::unlocks.Fill("pearlChallenge", pearls, &Manager::TryToUnlock);
    LevelHooks::introHolds.Fill("pearlChallenge", [&pearls](Level&) { return HoldsForGoldenPearl(pearls); });
    // The status is read at the moment of the win: pearls picked up in a level that outlasts the
    // event are not added to the balance.
    LevelHooks::victorySteps.Fill("pearlChallenge", [&pearls](Level& level) {
        if (pearls.IsChallengeActive())
            pearls.CollectPearls(level.pearlsCollected());
    });
    BoardHooks::itemProviders.Fill(
        "pearlChallenge", [&pearls](BoardItemRequest& request) { AskForPearls(pearls, request); });

    GameScreenHooks::counters.Fill("pearlChallenge", EventItemCounter::Maker<PearlCounter>("PearlCounter"));
    GameScreenHooks::startedFeatures.Fill("pearlChallenge", [&pearls](Level&) { return pearls.IsChallengeActive(); });
    GameScreenHooks::introOverlays.Fill(
        "pearlChallenge", [&pearls](Level& level) { return GoldenPearlOverlay(pearls, level); });
    // The key has to match PearlChallengeRedesignButton::EARNINGS_KEY, under which the home button
    // looks up the pearls to fly in. A level not won with the challenge counts as 0.
    GameScreenHooks::earnings.Fill(
        "pearlChallenge", {{"pearlsCollected", [](const LevelOutcome& outcome) {
                                return outcome.WasWonWith("pearlChallenge") ? outcome.stats.pearlsCollected : 0;
                            }}});
    LevelCompleteHooks::counters.Fill("pearlChallenge", [](const Level& level, GenericLevelCompleteCounter& counter) {
        return counter.ShowIfEarned(std::string(PEARL_PICTURE), level.pearlsCollected());
    });
    // An empty value, not 0, is sent while no event is active, so that a spent balance can be told
    // from no event.
    AnalyticsHooks::parameters.Fill("pearlChallenge",
        {{"pearlRedesignBalance",
            [&pearls] { return pearls.IsChallengeActive() ? Json(Manager::entry().pearlsCollected) : Json(); }}});
}

// The pendingPopups entries only ask whether a popup is due, while the autoPopups entries open it.
// The reminder needs the EXTENDED status and the start popup the ACTIVE one, so at most one of
// them is due at a time.
void InstallHomeSide(Manager& pearls)
{
    HomeHooks::buttons.Fill("pearlChallenge", {"PearlChallengeRedesignButton", PLACEMENT::LEFT, "PEARL_CHALLENGE"});
    HomeHooks::pendingPopups.Fill(
        "pearlChallengeReminder", [&pearls](HomePanel&) { return pearls.IsGoingToShowReminderPopup(); });
    HomeHooks::pendingPopups.Fill(
        "pearlChallengeStart", [&pearls](HomePanel&) { return pearls.IsGoingToShowStartPopup(); });
    HomeHooks::autoPopups.Fill("pearlChallengeReminder", [&pearls](HomePanel&) {
        // The board offers the reminder as it closes, and marks it shown.
        if (!pearls.HandleReminderEventPopup())
            return false;
        // False leads straight to the board, which is where the reminder is offered.
        PearlChallengeRedesignButton::Open(false);
        return true;
    });
    // Asks without marking the popup as seen, because Open does that itself. Calling
    // HandleStartEventPopup here would leave Open nothing due, and it would go straight to the
    // board.
    HomeHooks::autoPopups.Fill("pearlChallengeStart", [&pearls](HomePanel&) {
        if (!pearls.IsGoingToShowStartPopup())
            return false;
        PearlChallengeRedesignButton::Open(true);
        return true;
    });
}

/// The stored window's opening, or the next Friday's once it has come, and the last call while pearls are earned.
std::vector<PlannedNotification> PlanNotifications(const Manager& pearls)
{
    const ProfilePearlChallengeRedesign& saved = Manager::entry();
    // A start of DateTime::MIN means that no window has been stored yet, so there is no date to
    // plan from.
    if (!pearls.initialized() || !pearls.isUnlocked() || !pearls.isOnline() || saved.startTime == DateTime::MIN)
        return {};
    const DateTime now = Clock::utcNow();
    // Stays empty unless the event is active, so no end is handed to the planner for a window that
    // is not being played.
    std::optional<DateTime> end;
    if (pearls.IsChallengeActive())
        end = saved.endTime;
    return PlanWindows({LocalNotificationId::PearlChallengeStarted, LocalNotificationId::PearlChallengeAboutToEnd}, now,
        NextWeekly(saved.startTime, now), end);
}

} // namespace

// The manager is added before the hooks are filled, since their closures capture a reference to
// it.
void InstallPearlChallenge(Scene& scene)
{
    Components::Register<PearlCounter, PearlChallengeRedesignButton, PearlChallengeRedesignElement>();
    Components::Register<PearlChallengeRedesignPopup, PearlChallengeRedesignReminderPopup>();
    Manager& pearls = scene.AddManager<Manager>();
    InstallLevelSide(pearls);
    InstallHomeSide(pearls);
    NotificationHooks::sources.Fill("pearlChallenge", {.plan = [&pearls] { return PlanNotifications(pearls); }});
}

} // namespace rummage
