/*
 * Connects the sale to the game: InstallMixAndMatchSale registers its components, creates the
 * manager and fills the level and home hooks. The manager is created before the hooks are filled
 * because three of them are given it.
 */
#include "features/sales/offers/mixandmatch/MixAndMatchSaleFeature.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/offers/mixandmatch/MixAndMatchSaleButton.h"
#include "features/sales/offers/mixandmatch/MixAndMatchSaleCard.h"
#include "features/sales/offers/mixandmatch/MixAndMatchSaleManger.h"
#include "features/sales/offers/mixandmatch/MixAndMatchSaleScreen.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

bool OpenIfDue(MixAndMatchSaleManger& sale, HomePanel& panel)
{
    // HandlePopup records today's opening as it answers, so a second call on the same day returns
    // false.
    if (!sale.HandlePopup())
        return false;
    panel.MoveToScreen("mixAndMatchSale", {{"isFromMapIcon", false}});
    return true;
}

bool IsDue(const MixAndMatchSaleManger& sale, HomePanel&)
{
    // Asks without recording, so checking does not use up the day's opening.
    return sale.IsGoingToShowPopup();
}

} // namespace

void InstallMixAndMatchSale(Scene& scene)
{
    Components::Register<MixAndMatchSaleButton, MixAndMatchSaleCard, MixAndMatchSaleScreen>();
    auto& sale = scene.AddManager<MixAndMatchSaleManger>();
    LevelHooks::unlocks.Fill("mixAndMatchSale", sale, &MixAndMatchSaleManger::TryToUnlock);
    HomeHooks::buttons.Fill("mixAndMatchSale", {"MixAndMatchSaleButton", PLACEMENT::RIGHT, "MIX_AND_MATCH_SALE"});
    HomeHooks::autoPopups.Fill("mixAndMatchSale", sale, OpenIfDue);
    HomeHooks::pendingPopups.Fill("mixAndMatchSale", sale, IsDue);
    HomeHooks::screenMoves.Fill(
        "mixAndMatchSale", {.screen = std::string(MixAndMatchSaleScreen::NAME), .fades = false});
}

} // namespace rummage
