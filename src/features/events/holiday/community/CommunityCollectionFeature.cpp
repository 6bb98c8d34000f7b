/*
 * Connects the community collection to the rest of the game by filling hooks under shared names.
 * The level side puts items on the boards, counts them, and reports them as earnings, on the
 * level's end and as lost items. The home side adds the button, the automatic popups and the way
 * to the event screen. The hooks capture the one manager by reference and ask it for its status
 * when they run, so they follow the event without being filled again.
 */
#include "features/events/holiday/community/CommunityCollectionFeature.h"

#include "app/windows/PopupManager.h"
#include "backend/server/ServerHooks.h"
#include "base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/holiday/community/CommunityCollectionButton.h"
#include "features/events/holiday/community/CommunityCollectionCounter.h"
#include "features/events/holiday/community/CommunityCollectionLeaderboardsPanel.h"
#include "features/events/holiday/community/CommunityCollectionLeaderboardsRows.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "features/events/holiday/community/CommunityCollectionScreen.h"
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
#include "level/items/ItemManager.h"
#include "level/items/ItemProperties.h"
#include "profile/Profile.h"
#include "profile/events/ProfileHolidayEvents.h"

namespace rummage {
namespace {

using Manager = CommunityCollectionManager;
using Status = Manager::Status;

// CommunityCollectionButton::Animate reads the panel's amount by this same key, so the items fly
// in only if both sides agree on it.
constexpr std::string_view EARNINGS_KEY = CommunityCollectionButton::EARNINGS_KEY;

/// The first community item of the catalogue, which the boards carry; none without one.
const ItemProperties* CommunityItem()
{
    const auto items = ItemManager::instance().GetPropertiesByType(ItemType::COMMUNITY_COLLECTION_ITEM);
    return items.empty() ? nullptr : items.front();
}

// Nothing is added to the request when the manager takes no items now, or when the catalogue has
// none of this type.
void AskForItems(Manager& collection, BoardItemRequest& request)
{
    if (!collection.CanCollectItems())
        return;
    const ItemProperties* item = CommunityItem();
    if (!item)
        return;
    request.Add(item->id, collection.GeneratesItemsCountForLevel());
}

/// The items of the level in play while they still count: shown on the level's end and what a loss gives up.
std::optional<int> ItemsInLevel(const Manager& collection)
{
    const int collected = collection.currencyCollectCount();
    // The catalogue is checked here too, so callers that get a number can use CommunityItem()
    // without testing it for null.
    if (collection.status() != Status::ACTIVE || collected < 1 || !CommunityItem())
        return std::nullopt;
    return collected;
}

/// The next screen shows the sum, so it is asked for as this one fades, unless the event has ended for the player.
void AskForSum(Manager& collection)
{
    // Active and done both ask. Offline asks only as long as the server has never sent the event's
    // details, and any other status asks for nothing.
    const Status status = collection.status();
    if (status == Status::ACTIVE || status == Status::DONE
        || (status == Status::OFFLINE && !collection.didGotDetailsFromServer()))
        collection.GameLeaderboardsSum();
}

void InstallLevelSide(Manager& collection)
{
    LevelHooks::unlocks.Fill("communityCollection", collection, &Manager::TryToUnlock);
    // The count lives in the manager and outlasts a level, so without this reset one level's items
    // would be added to the next one's.
    LevelHooks::counterResets.Fill("communityCollection", [&collection] { collection.setCurrencyCollectCount(0); });
    // The level and the item itself are ignored: the type alone decides that an item counts.
    LevelHooks::collectedItems.Fill("communityCollection",
        {ItemType::COMMUNITY_COLLECTION_ITEM, [&collection](Level&, Item&) { collection.OnItemCollect(); }});
    BoardHooks::itemProviders.Fill(
        "communityCollection", [&collection](BoardItemRequest& request) { AskForItems(collection, request); });
    // Whether the level takes part is asked through CanCollectItems, the same test that lets items
    // onto its board.
    GameScreenHooks::startedFeatures.Fill(
        "communityCollection", [&collection](Level&) { return collection.CanCollectItems(); });
    GameScreenHooks::earnings.Fill("communityCollection",
        std::vector<Earning>{{EARNINGS_KEY, [&collection](const LevelOutcome& outcome) {
                                  // Only a level won with this feature earns its items; any other
                                  // outcome brings 0, whatever was collected.
                                  return outcome.WasWonWith("communityCollection") ? collection.currencyCollectCount()
                                                                                   : 0;
                              }}});
    // Leaving the game screen is the moment to ask, so that the answer can be on its way before
    // the next screen needs it.
    GameScreenHooks::leaving.Fill("communityCollection", [&collection] { AskForSum(collection); });
    GameScreenHooks::counters.Fill(
        "communityCollection", EventItemCounter::Maker<CommunityCollectionCounter>("CommunityCollectionCounter"));
    LevelCompleteHooks::counters.Fill(
        "communityCollection", [&collection](const Level&, GenericLevelCompleteCounter& counter) {
            // The result tells the caller whether the counter was filled: false when the event
            // isn't active, nothing was collected or the catalogue has no item.
            const std::optional<int> collected = ItemsInLevel(collection);
            if (collected)
                counter.Show(CommunityItem()->portrait, *collected);
            return collected.has_value();
        });
    // The same test as for the level's end, so both places show the same amount or both show
    // nothing.
    LostItemsHooks::items.Fill("communityCollection", [&collection]() -> std::optional<LostItem> {
        const std::optional<int> collected = ItemsInLevel(collection);
        if (!collected)
            return std::nullopt;
        return LostItem{.type = LostItemsType::COMMUNITY_COLLECTION_ITEM,
            .picture = CommunityItem()->portrait,
            .amount = *collected};
    });
}

void InstallHomeSide(Manager& collection)
{
    HomeHooks::buttons.Fill(
        "communityCollection", {"CommunityCollectionButton", PLACEMENT::RIGHT, "COMMUNITY_COLLECTION"});
    // Returns true only when the popup was shown. It differs from the button's tap in one point: a
    // cancelled popup leaves the panel as it is, without a refresh.
    HomeHooks::autoPopups.Fill("communityCollectionStart", collection, [](Manager& manager, HomePanel& panel) {
        if (!manager.HandleStartPopup())
            return false;
        PopupManager::instance().Show(
            "communityCollectionStart", {&panel, [&panel](bool canceled, const Params&) {
                                             if (!canceled)
                                                 CommunityCollectionButton::TryMoveToCommunityScreen(panel);
                                         }});
        return true;
    });
    // Moves to the event screen without a popup when the manager says that a move is due;
    // TryMoveToCommunityScreen still stops it while offline.
    HomeHooks::autoPopups.Fill("communityCollection", collection, [](Manager& manager, HomePanel& panel) {
        if (!manager.HandleMoveToScreen())
            return false;
        CommunityCollectionButton::TryMoveToCommunityScreen(panel);
        return true;
    });
    // The mark is set before the screen opens, so that the screen can already read it as it comes
    // in.
    HomeHooks::screenMoves.Fill(
        "communityCollection", {.screen = std::string(CommunityCollectionScreen::NAME), .beforeOpening = [] {
                                    *CommunityCollectionScreen::cameFromHomePanel = true;
                                    return true;
                                }});
}

/// Hours before the player's end at which the last call comes.
constexpr TimeSpan LAST_CALL = TimeSpan::FromHours(48);

/// The configured start still ahead, and the last call of the event that runs.
std::vector<PlannedNotification> PlanNotifications(const Manager& collection)
{
    // Until the manager is initialised and the event unlocked for the player, nothing is planned.
    if (!collection.initialized() || !collection.isUnlocked())
        return {};
    std::optional<DateTime> start;
    // Without a ready clock the start stays empty, and only the last call can be planned.
    if (Clock::isReady())
        start = collection.startTime();
    std::optional<DateTime> end;
    // The end comes from the player's own save and counts only while the event is active. An end
    // on Friday at 12:00 puts the last call on Wednesday at 12:00, 48 hours earlier.
    if (collection.status() == Status::ACTIVE)
        end = Profile::instance().communityCollection().endTime;
    return PlanWindows({LocalNotificationId::ChristmasCommunityStarted,
                           LocalNotificationId::ChristmasCommunityEventAboutToEnd, LAST_CALL},
        Clock::utcNow(), start, end);
}

} // namespace

void InstallCommunityCollection(Scene& scene)
{
    // The button, counter, screen and leaderboard parts are registered as components before the
    // hooks that use the button, counter and screen are filled.
    Components::Register<CommunityCollectionButton, CommunityCollectionCounter, CommunityCollectionScreen>();
    Components::Register<CommunityCollectionLeaderboardsPanel, LeaderboardsPlayerCommunityListElement,
        LeaderboardsTeamCommunityListElement>();
    // The manager is created before the hooks, which keep references to it, so it has to live for
    // as long as they can be called.
    auto& collection = scene.AddManager<Manager>();
    InstallLevelSide(collection);
    InstallHomeSide(collection);
    ServerHooks::appOpen.Fill("communityCollection", collection, &Manager::ReadAppOpen);
    NotificationHooks::sources.Fill(
        "communityCollection", {.plan = [&collection] { return PlanNotifications(collection); }});
}

} // namespace rummage
