#include "features/events/holiday/community/CommunityCollectionFeature.h"

#include "backend/server/ServerHooks.h"
#include "engine/scene/Scene.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "gameflow/GameScreenHooks.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"
#include "level/items/ItemManager.h"
#include "level/items/ItemProperties.h"

namespace rummage {
namespace {

using Manager = CommunityCollectionManager;
using Status = Manager::Status;

/// The main screen's parameter of the items that a won level brought the button.
constexpr std::string_view EARNINGS_KEY = "CommunityCollectionCurrency";

void AskForItems(Manager& collection, BoardItemRequest& request)
{
    if (!collection.CanCollectItems())
        return;
    const auto items = ItemManager::instance().GetPropertiesByType(ItemType::COMMUNITY_COLLECTION_ITEM);
    if (items.empty())
        return;
    const std::string& id = items.front()->id;
    collection.setCurrentItemId("model:" + id);
    request.Add(id, collection.GeneratesItemsCountForLevel());
}

/// The next screen shows the sum, so it is asked for as this one fades, unless the event has ended for the player.
void AskForSum(Manager& collection)
{
    const Status status = collection.status();
    if (status == Status::ACTIVE || status == Status::DONE
        || (status == Status::OFFLINE && !collection.didGotDetailsFromServer()))
        collection.GameLeaderboardsSum();
}

void InstallLevelSide(Manager& collection)
{
    LevelHooks::unlocks.Fill("communityCollection", collection, &Manager::TryToUnlock);
    LevelHooks::counterResets.Fill("communityCollection", [&collection] { collection.setCurrencyCollectCount(0); });
    LevelHooks::collectedItems.Fill("communityCollection",
        {ItemType::COMMUNITY_COLLECTION_ITEM, [&collection](Level&, Item&) { collection.OnItemCollect(); }});
    BoardHooks::itemProviders.Fill(
        "communityCollection", [&collection](BoardItemRequest& request) { AskForItems(collection, request); });
    GameScreenHooks::startedFeatures.Fill(
        "communityCollection", [&collection](Level&) { return collection.CanCollectItems(); });
    GameScreenHooks::earnings.Fill("communityCollection",
        std::vector<Earning>{{EARNINGS_KEY, [&collection](const LevelOutcome& outcome) {
                                  return outcome.WasWonWith("communityCollection") ? collection.currencyCollectCount()
                                                                                   : 0;
                              }}});
    GameScreenHooks::leaving.Fill("communityCollection", [&collection] { AskForSum(collection); });
}

} // namespace

void InstallCommunityCollection(Scene& scene)
{
    auto& collection = scene.AddManager<Manager>();
    InstallLevelSide(collection);
    ServerHooks::appOpen.Fill("communityCollection", collection, &Manager::ReadAppOpen);
}

} // namespace rummage
