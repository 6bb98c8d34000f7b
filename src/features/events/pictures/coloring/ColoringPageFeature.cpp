/*
 * Plugs the event into the game by filling the hooks of the level and of the home screen.
 * InstallColoringPage registers the component types, adds the manager to the scene, then hands
 * that one manager to both installers. The level hooks bring buckets onto the board, count those
 * picked up and report them as won or lost; the home hooks add the button, the screen and two
 * automatic popups. No state is kept here: the functions ask the manager each time they run.
 */
#include "features/events/pictures/coloring/ColoringPageFeature.h"

#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/pictures/coloring/ColoringManager.h"
#include "features/events/pictures/coloring/ColoringPageChallengeProgress.h"
#include "features/events/pictures/coloring/ColoringPageChooseColorOverlay.h"
#include "features/events/pictures/coloring/ColoringPageColorElement.h"
#include "features/events/pictures/coloring/ColoringPageCounter.h"
#include "features/events/pictures/coloring/ColoringPageEventButton.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/coloring/ColoringPageEventScreen.h"
#include "features/events/pictures/coloring/ColoringPageEventStartPopup.h"
#include "features/events/pictures/coloring/ColoringPageRewardTracker.h"
#include "features/events/pictures/coloring/canvas/TexturePixelPicker.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"
#include "level/items/Item.h"

namespace rummage {
namespace {

using Manager = ColoringPageEventManager;

constexpr std::string_view BUCKET_PICTURE = "model:coloringPageEventItem";

// With nothing collected the counter is left untouched and the result is false; otherwise one
// entry with the bucket picture is shown.
bool ShowLevelBuckets(const Manager& coloring, GenericLevelCompleteCounter& counter)
{
    const int collected = coloring.currencyCollectCount();
    if (collected < 1)
        return false;
    counter.Show(std::string(BUCKET_PICTURE), collected);
    return true;
}

// Unlike ShowLevelBuckets, this also asks whether the event is still active: with 5 buckets
// collected but the event over, no lost item is reported.
std::optional<LostItem> BucketsAtStake(const Manager& coloring)
{
    const int collected = coloring.currencyCollectCount();
    if (!coloring.IsEventActive() || collected < 1)
        return std::nullopt;
    return LostItem{
        .type = LostItemsType::COLORING_PAGE_ITEMS, .picture = std::string(BUCKET_PICTURE), .amount = collected};
}

// The functions filled in here capture the manager by reference, so it has to live for as long as
// the hooks can call them.
void InstallLevelSide(Manager& coloring)
{
    LevelHooks::unlocks.Fill("coloringPageEvent", coloring, &Manager::TryToUnlock);
    LevelHooks::counterResets.Fill("coloringPageEvent", coloring, &Manager::ResetLevelCounts);
    LevelHooks::collectedItems.Fill(
        "coloringPageEvent", {ItemType::COLORING_PAGE_ITEMS, [&coloring](Level&, Item&) { coloring.OnItemCollect(); }});
    // The number of buckets is asked for at each board request, not fixed when the hook is filled.
    BoardHooks::itemProviders.Fill("coloringPageEvent", [&coloring](BoardItemRequest& request) {
        request.Add(std::string(Manager::COLORING_ITEM_ID), coloring.BucketsForNextBoard());
    });
    GameScreenHooks::counters.Fill(
        "coloringPageEvent", EventItemCounter::Maker<ColoringPageCounter>("ColoringPageCounter"));
    GameScreenHooks::startedFeatures.Fill(
        "coloringPageEvent", [&coloring](Level&) { return coloring.IsEventActive(); });
    GameScreenHooks::earnings.Fill(
        "coloringPageEvent", {{"ColoringPageEventCurrency", [&coloring](const LevelOutcome& outcome) {
                                   // Buckets picked up count as earnings if the outcome was won
                                   // with this key; otherwise the result is 0, however many were
                                   // collected.
                                   return outcome.WasWonWith("coloringPageEvent") ? coloring.currencyCollectCount() : 0;
                               }}});
    LevelCompleteHooks::counters.Fill(
        "coloringPageEvent", [&coloring](const Level&, GenericLevelCompleteCounter& counter) {
            return ShowLevelBuckets(coloring, counter);
        });
    LostItemsHooks::items.Fill("coloringPageEvent", [&coloring] { return BucketsAtStake(coloring); });
}

void InstallHomeSide(Manager& coloring)
{
    HomeHooks::buttons.Fill("coloringPageEvent", {"ColoringPageEventButton", PLACEMENT::LEFT, "COLORING_PAGE_EVENT"});
    HomeHooks::screenMoves.Fill("coloringPageEvent", {.screen = std::string(ColoringPageEventScreen::NAME)});
    // The start popup needs a key of its own, since the entry below fills the same hook under the
    // event's plain key. Each returns false without touching the panel when it has nothing to
    // open.
    HomeHooks::autoPopups.Fill("coloringPageEventStart", coloring, [](Manager& event, HomePanel& panel) {
        if (!event.isGoingToShowPopup())
            return false;
        ColoringPageEventButton::Open(panel, "forcePopup");
        return true;
    });
    HomeHooks::autoPopups.Fill("coloringPageEvent", coloring, [](Manager& event, HomePanel& panel) {
        if (!event.HandleMoveToScreen())
            return false;
        ColoringPageEventButton::MoveToScreen(panel, "forcePopup");
        return true;
    });
}

} // namespace

// InstallColoringPage calls this itself, so a caller that has already run it registers the same
// types a second time.
void RegisterColoringPageComponents()
{
    Components::Register<ColoringManager, TexturePixelPicker, ColoringPageCounter, ColoringPageChallengeProgress,
        ColoringPageColorElement, ColoringPageChooseColorOverlay>();
    Components::Register<ColoringPageRewardTracker, ColoringPageEventButton, ColoringPageEventStartPopup,
        ColoringPageEventScreen>();
}

void InstallColoringPage(Scene& scene)
{
    RegisterColoringPageComponents();
    // The manager must exist before the two installers run, because both bind this reference into
    // their hooks.
    Manager& coloring = scene.AddManager<Manager>();
    InstallLevelSide(coloring);
    InstallHomeSide(coloring);
}

} // namespace rummage
