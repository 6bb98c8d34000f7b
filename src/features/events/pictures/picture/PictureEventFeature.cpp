#include "features/events/pictures/picture/PictureEventFeature.h"

#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/pictures/picture/PictureEventCounter.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"
#include "level/items/Item.h"

namespace rummage {
namespace {

using Manager = PictureEventManager;

void AskForItems(Manager& pictures, BoardItemRequest& request)
{
    for (const std::string& id : pictures.ItemsForNextBoard())
        request.Add(id, 1);
}

std::vector<Earning> CurrencyEarnings(Manager& pictures)
{
    std::vector<Earning> earnings;
    constexpr std::string_view KEYS[] = {"PictureEventCurrency1", "PictureEventCurrency2", "PictureEventCurrency3"};
    for (size_t currency = 0; currency < std::size(KEYS); ++currency) {
        earnings.push_back({KEYS[currency], [&pictures, currency](const LevelOutcome& outcome) {
                                return outcome.WasWonWith("pictureEvent") ? pictures.collectCounts()[currency] : 0;
                            }});
    }
    return earnings;
}

bool ShowLevelItems(const Manager& pictures, GenericLevelCompleteCounter& counter)
{
    const int collected = pictures.collectedInLevel();
    if (collected < 1 || !pictures.isCurrentEventLoad())
        return false;
    counter.object().Find("Icon")->Get<Image>()->setPicture(pictures.properties()->currentGameplayIcon);
    counter.SetText(std::to_string(collected));
    return true;
}

std::optional<LostItem> ItemsAtStake(const Manager& pictures)
{
    const int collected = pictures.collectedInLevel();
    if (!pictures.CanCollectItems() || collected < 1)
        return std::nullopt;
    return LostItem{.picture = pictures.properties()->currentGameplayIcon, .amount = collected};
}

void InstallLevelSide(Manager& pictures)
{
    LevelHooks::unlocks.Fill("pictureEvent", pictures, &Manager::TryToUnlock);
    LevelHooks::counterResets.Fill("pictureEvent", pictures, &Manager::ResetLevelCounts);
    LevelHooks::collectedItems.Fill("pictureEvent",
        {ItemType::PICTURE_ITEMS, [&pictures](Level&, Item& item) { pictures.OnItemCollect(item.id()); }});
    BoardHooks::itemProviders.Fill(
        "pictureEvent", [&pictures](BoardItemRequest& request) { AskForItems(pictures, request); });
    GameScreenHooks::counters.Fill("pictureEvent", EventItemCounter::Maker<PictureEventCounter>("PictureEventCounter"));
    GameScreenHooks::startedFeatures.Fill("pictureEvent", [&pictures](Level&) { return pictures.CanCollectItems(); });
    GameScreenHooks::earnings.Fill("pictureEvent", CurrencyEarnings(pictures));
    LevelCompleteHooks::counters.Fill("pictureEvent",
        [&pictures](const Level&, GenericLevelCompleteCounter& counter) { return ShowLevelItems(pictures, counter); });
    LostItemsHooks::items.Fill("pictureEvent", [&pictures] { return ItemsAtStake(pictures); });
}

} // namespace

void InstallPictureEvent(Scene& scene)
{
    Components::Register<PictureEventCounter>();
    Manager& pictures = scene.AddManager<Manager>();
    InstallLevelSide(pictures);
}

} // namespace rummage
