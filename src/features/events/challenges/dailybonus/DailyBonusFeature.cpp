/*
 * Joins the daily bonus to the home panel and the shop. InstallDailyBonus registers the
 * components, adds the manager and fills the hooks. When the panel shows, RememberLevel notes the
 * level just played; the automatic popup step then asks the manager whether the popup is due and
 * opens it through OpenDailyBonus, the same way in that the button uses.
 */
#include "features/events/challenges/dailybonus/DailyBonusFeature.h"

#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/challenges/dailybonus/DailyBonusBundle.h"
#include "features/events/challenges/dailybonus/DailyBonusButton.h"
#include "features/events/challenges/dailybonus/DailyBonusManager.h"
#include "features/events/challenges/dailybonus/DailyBonusPopup.h"
#include "features/events/challenges/dailybonus/DailyBonusPopupElementLarge.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "store/StoreHooks.h"

namespace rummage {
namespace {

/// The tile at the top of the shop, once its page has made it.
PerRun<Ref<DailyBonusBundle>> s_tile;

void RememberLevel(DailyBonusManager& bonus, HomePanel& panel)
{
    // A return from a mini-game is reported as no match, which leaves the result of an earlier
    // level standing. One star or more counts as a win.
    const bool fromLevel = panel.requests().Get<bool>("backFromLevel") && !panel.requests().Get<bool>("isMiniGame");
    bonus.PlayedMatchThisSession(fromLevel, panel.collected("stars") > 0);
}

StepAnswer OpenPopupIfDue(DailyBonusManager& bonus, HomePanel& panel)
{
    // Midnight may have passed since the panel was shown.
    bonus.Refresh(false);
    // Due implies that a reward is pending, so the early return in OpenDailyBonus does not stop
    // the popup here.
    if (!bonus.IsGoingToShowPopup())
        return false;
    panel.ReportInteraction("forcePopup", "dailyBonus");
    OpenDailyBonus(panel);
    return true;
}

} // namespace

void OpenDailyBonus(HomePanel& panel)
{
    DailyBonusManager& bonus = DailyBonusManager::instance();
    if (!bonus.hasRewardsPending() && Config::instance().GetValue("dailyBonus.triggerOnSessionStartOnly", false))
        return;
    PopupManager::instance().Show("dailyBonus", {&panel, [&panel](bool, const Params&) { panel.Refresh(); }});
}

void InstallDailyBonus(Scene& scene)
{
    Components::Register<DailyBonusPopup, DailyBonusPopupElement, DailyBonusPopupElementLarge, DailyBonusButton,
        DailyBonusBundle>();
    auto& bonus = scene.AddManager<DailyBonusManager>();
    HomeHooks::shown.Fill("dailyBonus", bonus, RememberLevel);
    HomeHooks::autoPopups.Fill("dailyBonus", bonus, OpenPopupIfDue);
    HomeHooks::buttons.Fill("dailyBonus", {"DailyBonusButton", PLACEMENT::RIGHT, "DAILY_BONUS_AVAILABLE"});
    StoreHooks::refreshed.Fill("dailyBonus", bonus, [](DailyBonusManager& manager) {
        manager.Refresh(false);
        // Hidden, the tile looks at nothing: the page shows it once the bonus is on.
        if (*s_tile)
            (*s_tile)->Refresh();
    });
    // Keeps the tile so that the store's refresh hook can reach it; until the page has made one,
    // that hook only runs the reset check.
    StoreHooks::tiles.Fill("dailyBonus", [](Object& place) { *s_tile = DailyBonusBundle::Create(place, false); });
}

} // namespace rummage
