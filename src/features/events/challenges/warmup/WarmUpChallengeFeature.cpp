/*
 * Plugs the warm-up challenge into the level, the home screen and the notifications by filling
 * their hooks. InstallWarmUpChallenge registers the components, creates the manager and passes it
 * to the two install functions. In a level, the board is asked for items, pickups raise the
 * manager's level count, and a victory banks that count. The same count then feeds the
 * level-complete panel, the lost-items warning and the home button's animation. At home, the hooks
 * offer the popup and claim a waiting chest.
 */
#include "features/events/challenges/warmup/WarmUpChallengeFeature.h"

#include "base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "features/events/challenges/warmup/WarmUpChallengeButton.h"
#include "features/events/challenges/warmup/WarmUpChallengeClaim.h"
#include "features/events/challenges/warmup/WarmUpChallengeCounter.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "features/events/challenges/warmup/WarmUpChallengePopup.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/notifications/NotificationHooks.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"

namespace rummage {
namespace {

using Manager = WarmUpChallengeManager;

void AskForItems(Manager& warmUp, BoardItemRequest& request)
{
    // The event is dereferenced without a check of its own, so CanCollect must be true only while
    // there is one.
    if (warmUp.CanCollect())
        request.Add(warmUp.currentEvent()->gamePlayIcon, warmUp.GetItemsForLevel());
}

/// The event's items that the level has given, under the event's own picture of them.
bool ShowLevelItems(const Manager& warmUp, GenericLevelCompleteCounter& counter)
{
    const WarmUpChallengeEvent* event = warmUp.currentEvent();
    const int collected = warmUp.currencyLevelCollectCount;
    // An active status is not enough: with no picture or no items collected the counter is left
    // untouched and the hook reports nothing to show.
    if (warmUp.status() != WarmUpChallengeStatus::ACTIVE || !event || event->eventItemIcon.empty() || collected < 1)
        return false;
    counter.Show(event->eventItemIcon, collected);
    return true;
}

std::optional<LostItem> ItemsAtStake(const Manager& warmUp)
{
    const int collected = warmUp.currencyLevelCollectCount;
    if (warmUp.status() != WarmUpChallengeStatus::ACTIVE || collected < 1)
        return std::nullopt;
    const WarmUpChallengeEvent* event = warmUp.currentEvent();
    // Unlike the level-complete counter, a missing event does not cancel the entry; the amount at
    // stake is still reported, with an empty picture.
    return LostItem{.type = LostItemsType::WARMUP_EVENT_ITEM,
        .picture = event ? event->eventItemIcon : std::string(),
        .amount = collected};
}

void InstallLevelSide(Manager& warmUp)
{
    LevelHooks::unlocks.Fill("warmUpChallenge", warmUp, &Manager::TryToUnlock);
    // The count belongs to a single level, so a reset must clear it or the earlier items would be
    // counted again.
    LevelHooks::counterResets.Fill("warmUpChallenge", [&warmUp] { warmUp.currencyLevelCollectCount = 0; });
    LevelHooks::collectedItems.Fill(
        "warmUpChallenge", {ItemType::WARM_UP_ITEMS, [&warmUp](Level&, Item&) { warmUp.OnItemCollected(); }});
    // Banks the items on victory but leaves the count as it is, because the hooks below still read
    // it for the level-complete counter and the earnings.
    LevelHooks::victorySteps.Fill("warmUpChallenge", [&warmUp](Level&) {
        if (warmUp.CanCollect())
            warmUp.CollectItems(warmUp.currencyLevelCollectCount);
    });
    BoardHooks::itemProviders.Fill(
        "warmUpChallenge", [&warmUp](BoardItemRequest& request) { AskForItems(warmUp, request); });

    GameScreenHooks::counters.Fill(
        "warmUpChallenge", EventItemCounter::Maker<WarmUpChallengeCounter>("WarmUpChallengeCounter"));
    // Notes whether the event was active for this level; the earnings below ask for it by the same
    // name, so the two strings must match.
    GameScreenHooks::startedFeatures.Fill(
        "warmUpChallenge", [&warmUp](Level&) { return warmUp.status() == WarmUpChallengeStatus::ACTIVE; });
    // The inner key has to equal the button's EARNINGS_KEY, by which the home panel's amount is
    // read. A level that was lost, or won without the event, yields 0 and so starts no animation.
    GameScreenHooks::earnings.Fill(
        "warmUpChallenge", {{"warmUpItems", [&warmUp](const LevelOutcome& outcome) {
                                 return outcome.WasWonWith("warmUpChallenge") ? warmUp.currencyLevelCollectCount : 0;
                             }}});
    LevelCompleteHooks::counters.Fill("warmUpChallenge",
        [&warmUp](const Level&, GenericLevelCompleteCounter& counter) { return ShowLevelItems(warmUp, counter); });
    LostItemsHooks::items.Fill("warmUpChallenge", [&warmUp] { return ItemsAtStake(warmUp); });
}

void InstallHomeSide(Manager& warmUp)
{
    HomeHooks::buttons.Fill("warmUpChallenge", {"WarmUpChallengeButton", PLACEMENT::RIGHT, "HOLIDAY_WARM_UP"});
    HomeHooks::pendingPopups.Fill("warmUpChallenge", [&warmUp](HomePanel&) { return warmUp.IsGoingToShowPopup(); });
    // HandleForceEventPopup decides whether the popup is due. False leaves the turn to others;
    // true means that the popup has been put up here.
    HomeHooks::autoPopups.Fill("warmUpChallenge", [&warmUp](HomePanel&) {
        if (!warmUp.HandleForceEventPopup())
            return false;
        WarmUpChallengeClaim::ShowEventPopup();
        return true;
    });
    // The claim is made when the item starts, not when it is queued, so TryClaim checks the chest
    // at that moment and does nothing if none is ready.
    HomeHooks::introRewards.Fill("warmUpChallenge", [](HomePanel& panel) -> std::optional<AnimationItem> {
        return AnimationItem{.OnStart = [&panel] { WarmUpChallengeClaim::TryClaim(panel); }};
    });
}

/// The earliest event ahead that lets the player's country in, and the last call of the running one while its chests
/// are still to win.
std::vector<PlannedNotification> PlanNotifications(const Manager& warmUp)
{
    // Without a loaded, unlocked and online event there is nothing reliable to plan from, so no
    // notifications are proposed.
    if (!warmUp.initialized() || !warmUp.isUnlocked() || !warmUp.isOnline())
        return {};
    const DateTime now = Clock::utcNow();
    const auto start = [&warmUp](const WarmUpChallengeEvent& event) {
        // An event closed to the player's country gets the earliest possible date, which cannot
        // lie ahead of now and so is not chosen as the next start.
        return warmUp.PassesCountryFilter(event) ? event.startTime : DateTime::MIN;
    };
    // Stays empty unless an event is active, in which case there is no ending to announce.
    std::optional<DateTime> end;
    if (warmUp.status() == WarmUpChallengeStatus::ACTIVE && warmUp.currentEvent())
        end = warmUp.currentEvent()->endTime;
    return PlanWindows({LocalNotificationId::WarmUpChallengeStarted, LocalNotificationId::WarmUpChallengeAboutToEnd},
        now, EarliestStart(warmUp.events(), start, now), end);
}

} // namespace

void InstallWarmUpChallenge(Scene& scene)
{
    Components::Register<WarmUpChallengeCounter, WarmUpChallengeButton, WarmUpChallengePopup>();
    Components::Register<WarmUpChallengeTutorialOverlay>();
    // The hooks filled below hold references to this manager, so it has to live as long as they
    // can be called.
    Manager& warmUp = scene.AddManager<Manager>();
    InstallLevelSide(warmUp);
    InstallHomeSide(warmUp);
    NotificationHooks::sources.Fill("warmUpChallenge", {.plan = [&warmUp] { return PlanNotifications(warmUp); }});
}

} // namespace rummage
