#include "features/events/challenges/dailybonus/DailyBonusFeature.h"

#include "app/windows/PopupManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/challenges/dailybonus/DailyBonusManager.h"
#include "features/events/challenges/dailybonus/DailyBonusPopup.h"
#include "features/events/challenges/dailybonus/DailyBonusPopupElementLarge.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "store/StoreHooks.h"

namespace rummage {
namespace {

void RememberLevel(DailyBonusManager& bonus, HomePanel& panel)
{
    const bool fromLevel = panel.requests().Get<bool>("backFromLevel") && !panel.requests().Get<bool>("isMiniGame");
    bonus.PlayedMatchThisSession(fromLevel, panel.collected("stars") > 0);
}

StepAnswer OpenPopupIfDue(DailyBonusManager& bonus, HomePanel& panel)
{
    // Midnight may have passed since the panel was shown.
    bonus.Refresh(false);
    if (!bonus.IsGoingToShowPopup())
        return false;
    panel.ReportInteraction("forcePopup", "dailyBonus");
    PopupManager::instance().Show("dailyBonus", {&panel, [&panel](bool, const Params&) { panel.Refresh(); }});
    return true;
}

} // namespace

void InstallDailyBonus(Scene& scene)
{
    Components::Register<DailyBonusPopup, DailyBonusPopupElement, DailyBonusPopupElementLarge>();
    auto& bonus = scene.AddManager<DailyBonusManager>();
    HomeHooks::shown.Fill("dailyBonus", bonus, RememberLevel);
    HomeHooks::autoPopups.Fill("dailyBonus", bonus, OpenPopupIfDue);
    StoreHooks::refreshed.Fill("dailyBonus", bonus, [](DailyBonusManager& manager) { manager.Refresh(false); });
}

} // namespace rummage
