/*
 * Puts both chest buttons on the home panel and adds three steps to its reward intro: open the
 * level chest, open the star chest, count up the spare stars. The last two work through the same
 * StarChestButton, which holds the surplus between the claim and the count.
 */
#include "features/events/chests/ChestsFeature.h"

#include "engine/templates/Components.h"
#include "engine/values/Checked.h"
#include "features/events/chests/ChestButton.h"
#include "features/events/chests/ChestObjectivePopup.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

/// An intro step that opens the chest if it is full by then.
AnimationItem OpenIfFull(const Chest& chest, HomePanel& panel, std::function<void()> open)
{
    // Checked when the step starts, not when it is built, so a chest opened or disabled in between
    // is left alone.
    const auto start = [&chest, open] {
        if (chest.isEnabled() && chest.isFull())
            open();
    };
    return {.OnStart = start, .OnComplete = [&panel] { panel.RefreshChestsButtons(); }};
}

std::optional<AnimationItem> OpenLevelChest(HomePanel& panel)
{
    return OpenIfFull(LEVEL_CHEST, panel, [&panel] { LEVEL_CHEST.Open(panel); });
}

// The surplus is taken when the step is built, before the claim resets the counter: 3 stars over
// means -3 left, so 3 pass on.
std::optional<AnimationItem> OpenStarChest(HomePanel& panel)
{
    // Only a chest that a level has just filled passes its spare stars on.
    const int surplus = panel.collected("stars") > 0 ? ClampToInt(-int64_t{STAR_CHEST.left()}) : 0;
    return OpenIfFull(STAR_CHEST, panel,
        [&panel, surplus] { panel.GetButton<StarChestButton>("starChest")->OpenWithSurplus(surplus); });
}

std::optional<AnimationItem> CountSurplusStars(HomePanel& panel)
{
    // Must be asked before the claim, while the chest still counts as full; after the reset there
    // would normally be no step. Without a surplus, the step plays nothing.
    if (!STAR_CHEST.isFull())
        return std::nullopt;
    StarChestButton& button = *panel.GetButton<StarChestButton>("starChest");
    return AnimationItem{[&button] { button.AnimateProgressOnly(); }, [&button] { return button.animating(); },
        [&panel] { panel.RefreshChestsButtons(); }};
}

} // namespace

void InstallChests(Scene&)
{
    Components::Register<StarChestButton, LevelChestButton, ChestObjectivePopup>();
    // These keys equal the ids of the chests, and the star steps find their button by the same
    // one.
    HomeHooks::buttons.Fill("starChest", {"StarChestButton", PLACEMENT::LEFT, "STAR_CHEST"});
    HomeHooks::buttons.Fill("levelChest", {"LevelChestButton", PLACEMENT::RIGHT, "LEVEL_CHEST"});
    HomeHooks::introRewards.Fill("levelChest", OpenLevelChest);
    HomeHooks::introRewards.Fill("starChest", OpenStarChest);
    HomeHooks::introRewards.Fill("surplusStars", CountSurplusStars);
}

} // namespace rummage
