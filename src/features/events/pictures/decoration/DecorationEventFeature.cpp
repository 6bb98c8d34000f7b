/*
 * Plugs the decoration event into the rest of the game by filling hooks under "decorationEvent"
 * keys. In a level, the hooks reset the counts, ask the board for items, and count those
 * collected; the same count then feeds the earnings, the level complete counter and the items at
 * stake. On the home screen they offer the button, the start popup and the move to the event's
 * screen. Nearly all callbacks share one manager by reference, so it must outlive them.
 */
#include "features/events/pictures/decoration/DecorationEventFeature.h"

#include "analytics/AnalyticsHooks.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/pictures/RevealEventNotifications.h"
#include "features/events/pictures/decoration/DecorationCounter.h"
#include "features/events/pictures/decoration/DecorationEventStartPopup.h"
#include "features/events/pictures/decoration/DecorationExpansionEventButton.h"
#include "features/events/pictures/decoration/DecorationExpansionEventColorSelectionButton.h"
#include "features/events/pictures/decoration/DecorationExpansionEventColorSelectionElement.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "features/events/pictures/decoration/DecorationExpansionEventProgressElement.h"
#include "features/events/pictures/decoration/DecorationExpansionEventRewardsTrackerElement.h"
#include "features/events/pictures/decoration/DecorationExpansionEventScreen.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"

namespace rummage {
namespace {

using Manager = DecorationExpansionEventManager;

// One picture for both the level complete counter and the lost items, so the two show the same
// item.
constexpr std::string_view ITEM_PICTURE = "model:decorationEventItem";

void AskForItems(Manager& decoration, BoardItemRequest& request)
{
    // Done before the early return, so it also happens for a level that gets no items.
    decoration.ResetAnalyticsTotalItemLevel();
    if (!decoration.CanCollectItems())
        return;
    // A count of zero or less adds no request at all.
    if (const int count = decoration.GeneratesItemsCountForLevel(); count > 0)
        request.Add(std::string(Manager::DECORATION_ITEM_ID), count);
}

// False leaves the counter untouched, when the event is not active or nothing was collected.
bool ShowLevelItems(const Manager& decoration, GenericLevelCompleteCounter& counter)
{
    const int collected = decoration.currencyCollectCount();
    if (decoration.status() != RevealEventStatus::ACTIVE || collected < 1)
        return false;
    counter.Show(std::string(ITEM_PICTURE), collected);
    return true;
}

// An empty result means that leaving the level costs no decoration items, so there is nothing to
// warn about.
std::optional<LostItem> ItemsAtStake(const Manager& decoration)
{
    const int collected = decoration.currencyCollectCount();
    if (decoration.status() != RevealEventStatus::ACTIVE || collected < 1)
        return std::nullopt;
    return LostItem{
        .type = LostItemsType::DECORATION_EVENT_ITEM, .picture = std::string(ITEM_PICTURE), .amount = collected};
}

void InstallLevelSide(Manager& decoration)
{
    LevelHooks::unlocks.Fill("decorationEvent", decoration, &Manager::TryToUnlock);
    LevelHooks::counterResets.Fill("decorationEvent", decoration, &Manager::ResetLevelCounts);
    // The callback is tied to this one item type, so the manager needs neither the level nor the
    // item.
    LevelHooks::collectedItems.Fill(
        "decorationEvent", {ItemType::DECORATION_ITEM, [&decoration](Level&, Item&) { decoration.OnItemCollect(); }});
    BoardHooks::itemProviders.Fill(
        "decorationEvent", [&decoration](BoardItemRequest& request) { AskForItems(decoration, request); });
    GameScreenHooks::counters.Fill("decorationEvent", EventItemCounter::Maker<DecorationCounter>("DecorationCounter"));
    GameScreenHooks::startedFeatures.Fill(
        "decorationEvent", [&decoration](Level&) { return decoration.status() == RevealEventStatus::ACTIVE; });
    // The collected items count as earned only if the outcome was won with this event: 7 collected
    // give 7 then, and 0 otherwise.
    GameScreenHooks::earnings.Fill(
        "decorationEvent", {{"DecorationEventCurrency", [&decoration](const LevelOutcome& outcome) {
                                 return outcome.WasWonWith("decorationEvent") ? decoration.currencyCollectCount() : 0;
                             }}});
    LevelCompleteHooks::counters.Fill(
        "decorationEvent", [&decoration](const Level&, GenericLevelCompleteCounter& counter) {
            return ShowLevelItems(decoration, counter);
        });
    LostItemsHooks::items.Fill("decorationEvent", [&decoration] { return ItemsAtStake(decoration); });
    // The balance is read when a report asks for it, so it is the current one and not that of the
    // installation.
    AnalyticsHooks::parameters.Fill(
        "decorationEvent", {{"currencyBalance", [] { return Json(Manager::entry().currency.value()); }}});
}

void InstallHomeSide(Manager& decoration)
{
    HomeHooks::buttons.Fill("decorationEvent", {"DecorationExpansionEventButton", PLACEMENT::LEFT, "DECORATION_EVENT"});
    // An event that ended during the fade opens nothing.
    HomeHooks::screenMoves.Fill("decorationEvent",
        {.screen = std::string(DecorationExpansionEventScreen::NAME),
            .beforeOpening = [&decoration] { return decoration.IsEventActive(); }});
    // The pending entries only ask whether something is waiting and take the manager as const; the
    // autoPopups entries below do the opening. Each pair shares a key and must agree on its
    // condition.
    HomeHooks::pendingPopups.Fill("decorationEventStart", decoration,
        [](const Manager& event, HomePanel&) { return event.IsGoingToShowPopup(); });
    HomeHooks::pendingPopups.Fill(
        "decorationEvent", decoration, [](const Manager& event, HomePanel&) { return event.IsGoingToMoveToScreen(); });
    HomeHooks::autoPopups.Fill("decorationEventStart", decoration, [](Manager& event, HomePanel& panel) {
        // Asked again at the moment of opening, since the answer may have changed since the
        // pending check. False means that nothing was opened.
        if (!event.IsGoingToShowPopup())
            return false;
        DecorationExpansionEventButton::Open(panel);
        return true;
    });
    HomeHooks::autoPopups.Fill("decorationEvent", decoration, [](Manager& event, HomePanel& panel) {
        // Unlike the pending check, this call works on a manager it may change. Once it returns
        // true the step counts as handled, and the callback returns true even when the event has
        // ended or is offline and the panel stays where it is.
        if (!event.HandleMoveToScreen())
            return false;
        // The screen opens only on a running event whose clock is known.
        if (event.IsEventActive() && event.status() != RevealEventStatus::OFFLINE)
            panel.MoveToScreen(DecorationExpansionEventButton::SCREEN_MOVE);
        return true;
    });
}

} // namespace

// Makes the event's component types known by type, so that templates can create them; it touches
// no manager and no hook.
void RegisterDecorationEventComponents()
{
    Components::Register<DecorationCounter, DecorationExpansionEventButton, DecorationEventStartPopup>();
    Components::Register<DecorationExpansionEventScreen, DecorationExpansionEventColorSelectionElement,
        DecorationExpansionEventColorSelectionButton>();
    Components::Register<DecorationExpansionEventProgressElement, DecorationExpansionEventRewardsTrackerElement>();
}

void InstallDecorationEvent(Scene& scene)
{
    RegisterDecorationEventComponents();
    // Added before the hooks are filled, because their callbacks keep this reference.
    Manager& decoration = scene.AddManager<Manager>();
    InstallLevelSide(decoration);
    InstallHomeSide(decoration);
    // The plan is made when it is asked for, from the manager's state at that time, with one
    // notification for the start and one for the approaching end.
    NotificationHooks::sources.Fill("decorationEvent", {.plan = [&decoration] {
        return PlanRevealEvent(
            decoration, {LocalNotificationId::DecorationEventStarted, LocalNotificationId::DecorationEventAboutToEnd});
    }});
}

} // namespace rummage
