#include "features/events/pictures/coloring/ColoringPageFeature.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/pictures/coloring/ColoringManager.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/coloring/canvas/TexturePixelPicker.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"
#include "level/items/Item.h"

namespace rummage {
namespace {

using Manager = ColoringPageEventManager;

std::optional<LostItem> BucketsAtStake(const Manager& coloring)
{
    const int collected = coloring.currencyCollectCount();
    if (!coloring.IsEventActive() || collected < 1)
        return std::nullopt;
    return LostItem{.picture = "model:coloringPageEventItem", .amount = collected};
}

void InstallLevelSide(Manager& coloring)
{
    LevelHooks::counterResets.Fill("coloringPageEvent", coloring, &Manager::ResetLevelCounts);
    LevelHooks::collectedItems.Fill(
        "coloringPageEvent", {ItemType::COLORING_PAGE_ITEMS, [&coloring](Level&, Item&) { coloring.OnItemCollect(); }});
    BoardHooks::itemProviders.Fill("coloringPageEvent", [&coloring](BoardItemRequest& request) {
        request.Add(std::string(Manager::COLORING_ITEM_ID), coloring.BucketsForNextBoard());
    });
    GameScreenHooks::startedFeatures.Fill(
        "coloringPageEvent", [&coloring](Level&) { return coloring.IsEventActive(); });
    GameScreenHooks::earnings.Fill(
        "coloringPageEvent", {{"ColoringPageEventCurrency", [&coloring](const LevelOutcome& outcome) {
                                   return outcome.WasWonWith("coloringPageEvent") ? coloring.currencyCollectCount() : 0;
                               }}});
    LostItemsHooks::items.Fill("coloringPageEvent", [&coloring] { return BucketsAtStake(coloring); });
}

} // namespace

void InstallColoringPage(Scene& scene)
{
    Components::Register<ColoringManager>();
    Components::Register<TexturePixelPicker>();
    Manager& coloring = scene.AddManager<Manager>();
    InstallLevelSide(coloring);
}

} // namespace rummage
