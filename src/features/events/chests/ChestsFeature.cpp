#include "features/events/chests/ChestsFeature.h"

#include "engine/templates/Components.h"
#include "engine/values/Checked.h"
#include "features/events/chests/ChestButton.h"
#include "features/events/chests/ChestObjectivePopup.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/core/ProfileChests.h"

namespace rummage {
namespace {

/// The stars of the last level beyond what the star chest needed; they go to the next one once it has opened.
PerRun<int> s_starsChestAdditionalAwarded;

void NoteSurplusStars(HomePanel& panel)
{
    const bool hasSurplus = panel.collected("stars") > 0 && STAR_CHEST.left() < 0;
    *s_starsChestAdditionalAwarded = hasSurplus ? ClampToInt(-int64_t{STAR_CHEST.left()}) : 0;
}

std::optional<AnimationItem> OpenIfFull(const Chest& chest, HomePanel& panel)
{
    const auto open = [&chest, &panel] {
        if (chest.isEnabled() && chest.isFull())
            chest.Open(panel);
    };
    return AnimationItem{.OnStart = open, .OnComplete = [&panel] { panel.RefreshChestsButtons(); }};
}

std::optional<AnimationItem> CountSurplusStars(HomePanel& panel)
{
    if (*s_starsChestAdditionalAwarded == 0)
        return std::nullopt;
    StarChestButton& button = *panel.GetButton<StarChestButton>("starChest");
    const auto count = [&button] {
        const int stars = std::exchange(*s_starsChestAdditionalAwarded, 0);
        Profile::instance().chests().starsLeftToCollect = ClampToInt(int64_t{STAR_CHEST.left()} - stars);
        Profile::Save();
        button.AnimateProgressOnly(stars);
    };
    return AnimationItem{count, [&button] { return button.animating(); }, [&panel] { panel.RefreshChestsButtons(); }};
}

} // namespace

void InstallChests(Scene&)
{
    Components::Register<StarChestButton, LevelChestButton, ChestObjectivePopup>();
    HomeHooks::buttons.Fill("starChest", "StarChestButton");
    HomeHooks::buttons.Fill("levelChest", "LevelChestButton");
    HomeHooks::shown.Fill("starChest", NoteSurplusStars);
    HomeHooks::introRewards.Fill("levelChest", LEVEL_CHEST, OpenIfFull);
    HomeHooks::introRewards.Fill("starChest", STAR_CHEST, OpenIfFull);
    HomeHooks::introRewards.Fill("surplusStars", CountSurplusStars);
}

} // namespace rummage
