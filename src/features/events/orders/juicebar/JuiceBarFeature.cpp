/*
 * Plugs the juice bar into the rest of the game. InstallJuiceBar registers the components, adds
 * the manager to the scene and then fills the hooks of the level, the home screen and the
 * notifications. The hooks keep a reference to the manager, so it has to outlive them. The
 * decisions are the manager's; the small functions here put its answers into the form that each
 * hook takes.
 */
#include "features/events/orders/juicebar/JuiceBarFeature.h"

#include "base/Clock.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/orders/juicebar/JuiceBarButton.h"
#include "features/events/orders/juicebar/JuiceBarCounter.h"
#include "features/events/orders/juicebar/JuiceBarFlyingCoinsOverlay.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/events/orders/juicebar/JuiceBarObjectiveCounterElement.h"
#include "features/events/orders/juicebar/JuiceBarObjectivesWalletElement.h"
#include "features/events/orders/juicebar/JuiceBarOrderElement.h"
#include "features/events/orders/juicebar/JuiceBarProgressBarFeedback.h"
#include "features/events/orders/juicebar/JuiceBarScreen.h"
#include "features/events/orders/juicebar/JuiceBarStartPopup.h"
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
#include "level/items/Item.h"
#include "profile/events/ProfileJuiceBar.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Manager = JuiceBarManager;

/// A glass of juice stands for the fruits of a level as a whole.
constexpr std::string_view JUICE_ICON = "emoji:🥤";

void AskForFruits(Manager& juiceBar, BoardItemRequest& request)
{
    // Asked before the draw, because GeneratesItemsCountForLevel overwrites the level's generated
    // counts and reads the loaded details without a check.
    if (!juiceBar.CanCollectItems())
        return;
    // A kind that was not drawn is passed on too, with a count of 0.
    for (const auto& [kind, count] : juiceBar.GeneratesItemsCountForLevel())
        request.Add(juiceBar.itemId(kind), count);
}

// Makes one earning for each kind, as a function that is run later with the level's outcome and
// gives 0 unless the level was won with the juice bar. The keys repeat
// JuiceBarButton::EARNINGS_KEYS and must match them, in the order of KINDS, or the button looks up
// counts that nobody filled in.
std::vector<Earning> FruitEarnings(Manager& juiceBar)
{
    std::vector<Earning> earnings;
    constexpr std::string_view KEYS[] = {"juiceBarItem01", "juiceBarItem02", "juiceBarItem03"};
    for (size_t kind = 0; kind < std::size(KEYS); ++kind) {
        // The index is captured by value, since the loop variable is gone by the time the function
        // runs.
        earnings.push_back(
            {KEYS[kind], [&juiceBar, kind](const LevelOutcome& outcome) {
                 return outcome.WasWonWith("juiceBar") ? juiceBar.levelItemsCollected().at(Manager::KINDS[kind]) : 0;
             }});
    }
    return earnings;
}

// Returns whether there was something to show; a level without fruits leaves the counter
// untouched.
bool ShowLevelFruits(const Manager& juiceBar, GenericLevelCompleteCounter& counter)
{
    const int total = juiceBar.levelItemsCollectedTotal();
    if (total < 1)
        return false;
    counter.Show(std::string(JUICE_ICON), total);
    return true;
}

// Once the event is no longer active nothing is at stake, even if fruits were collected earlier in
// the level. The kinds are merged into one entry: 2, 1 and 0 fruits give an amount of 3.
std::optional<LostItem> FruitsAtStake(const Manager& juiceBar)
{
    const int total = juiceBar.levelItemsCollectedTotal();
    if (!juiceBar.IsEventActive() || total < 1)
        return std::nullopt;
    return LostItem{.type = LostItemsType::JUICE_BAR_ITEM, .picture = std::string(JUICE_ICON), .amount = total};
}

void InstallLevelSide(Manager& juiceBar)
{
    LevelHooks::unlocks.Fill("juiceBar", juiceBar, &Manager::TryToUnlock);
    LevelHooks::counterResets.Fill("juiceBar", juiceBar, &Manager::ResetLevelCollectedItems);
    // All the kinds share one item type, so the item's id is what tells the manager which fruit it
    // was.
    LevelHooks::collectedItems.Fill("juiceBar",
        {ItemType::JUICE_BAR_ITEMS, [&juiceBar](Level&, Item& item) { juiceBar.OnItemCollect(item.id()); }});
    BoardHooks::itemProviders.Fill(
        "juiceBar", [&juiceBar](BoardItemRequest& request) { AskForFruits(juiceBar, request); });
    GameScreenHooks::counters.Fill("juiceBar", EventItemCounter::Maker<JuiceBarCounter>("JuiceBarCounter"));
    GameScreenHooks::startedFeatures.Fill("juiceBar", [&juiceBar](Level&) { return juiceBar.IsEventActive(); });
    GameScreenHooks::earnings.Fill("juiceBar", FruitEarnings(juiceBar));
    LevelCompleteHooks::counters.Fill("juiceBar",
        [&juiceBar](const Level&, GenericLevelCompleteCounter& counter) { return ShowLevelFruits(juiceBar, counter); });
    LostItemsHooks::items.Fill("juiceBar", [&juiceBar] { return FruitsAtStake(juiceBar); });
}

void InstallHomeSide(Manager& juiceBar)
{
    HomeHooks::buttons.Fill("juiceBar", {"JuiceBarButton", PLACEMENT::LEFT, "JUICE_BAR"});
    HomeHooks::screenMoves.Fill("juiceBar", {.screen = std::string(Manager::SCREEN)});
    // The pending checks take a const manager and only ask. The autoPopups below may change it:
    // HandleMoveToScreen, for one, records the visit.
    HomeHooks::pendingPopups.Fill(
        "juiceBarStart", juiceBar, [](const Manager& bar, HomePanel&) { return bar.IsGoingToShowStartPopup(); });
    HomeHooks::pendingPopups.Fill(
        "juiceBar", juiceBar, [](const Manager& bar, HomePanel&) { return bar.IsGoingToMoveToScreen(); });
    // The step returns true only when it has opened something. The start popup and the move to the
    // screen are separate steps, because accepting the popup already leads to the screen by
    // itself.
    HomeHooks::autoPopups.Fill("juiceBarStart", juiceBar, [](Manager& bar, HomePanel& panel) {
        if (!bar.HandleStartEventPopup())
            return false;
        JuiceBarButton::ShowStartPopup(panel);
        return true;
    });
    HomeHooks::autoPopups.Fill("juiceBar", juiceBar, [](Manager& bar, HomePanel& panel) {
        if (!bar.HandleMoveToScreen())
            return false;
        panel.MoveToScreen("juiceBar");
        return true;
    });
}

/// This week's opening, or next week's once it has come, and the last call while orders are served.
std::vector<PlannedNotification> PlanNotifications(const Manager& juiceBar)
{
    // Nothing is planned for a player who has not unlocked the event, nor while the manager is not
    // ready or not online.
    if (!juiceBar.initialized() || !juiceBar.isUnlocked() || !juiceBar.isOnline())
        return {};
    const DateTime now = Clock::utcNow();
    std::optional<DateTime> end;
    // Stays empty without an active event, so that there is no end to announce.
    if (juiceBar.IsEventActive())
        end = Manager::entry().endTime;
    return PlanWindows({LocalNotificationId::JuiceBarStarted, LocalNotificationId::JuiceBarAboutToEnd}, now,
        NextWeekly(juiceBar.GetNextEventStartTime(), now), end);
}

} // namespace

void InstallJuiceBar(Scene& scene)
{
    Components::Register<JuiceBarCounter, JuiceBarButton, JuiceBarStartPopup, JuiceBarScreen>();
    Components::Register<JuiceBarOrderElement, JuiceBarObjectivesWalletElement, JuiceBarObjectiveCounterElement>();
    Components::Register<JuiceBarFlyingCoinsOverlay, JuiceBarProgressBarFeedback>();
    Manager& juiceBar = scene.AddManager<Manager>();
    InstallLevelSide(juiceBar);
    InstallHomeSide(juiceBar);
    NotificationHooks::sources.Fill("juiceBar", {.plan = [&juiceBar] { return PlanNotifications(juiceBar); }});
}

} // namespace rummage
