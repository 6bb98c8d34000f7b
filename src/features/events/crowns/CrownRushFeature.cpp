/*
 * Creates crown rush's manager and its board drop in a scene, and connects them to the hooks of
 * the level, the game screen, the popups, the home screen and analytics. The small functions here
 * adapt the manager's state to what a slot takes. Most of them just read it; IntroduceIfDue and
 * the end of the level-up celebration change it.
 */
#include "features/events/crowns/CrownRushFeature.h"

#include "analytics/AnalyticsHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/crowns/CrownRush.h"
#include "features/events/crowns/CrownRushCards.h"
#include "features/events/crowns/CrownRushManager.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/play/PlayButtonElement.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

bool NoteCrownLevel(const CrownRushManager& crowns, Level& level)
{
    // Noted even when crowns cannot be collected; the answer tells whether they can.
    level.stats().currentCrownLevel = crowns.currentLevel();
    return crowns.CanCollect();
}

Json UserCrownCount(const CrownRushManager& crowns)
{
    // Once the manager has loaded, its own level is the one to report, because the profile holds 0
    // while a counted level is being played. Before that the profile is the only source.
    return crowns.initialized() ? crowns.currentLevel() : Profile::instance().progress().crownRushLevel;
}

void AddLostCrowns(const CrownRushManager& crowns, Json& parameters)
{
    // CrownRushManager::OnLevelLost sets this level to 0, so the count is that of the lost streak
    // only if it is read before then.
    parameters.Set("userCrownCount", crowns.currentLevel());
}

std::optional<LostProgress> CrownsAtStake(const CrownRushManager& crowns)
{
    // Without a crown there is nothing to lose, so no page is offered.
    if (!crowns.CanCollect() || crowns.currentLevel() == 0)
        return {};
    // The illustration has an icon for each normal tier, so a fourth crown is posed as the third.
    const int tier = std::min(crowns.currentLevel(), CrownRushManager::MAX_LEVELS_NORMAL);
    // Holds the tier by value, so the pose stays right even if the level is reset before it is
    // applied.
    const auto pose = [tier](Object& illustration) {
        for (int i = 1; i <= CrownRushManager::MAX_LEVELS_NORMAL; ++i)
            illustration.Find(fmt::format("Tier0{}Icon", i))->setActive(i == tier);
    };
    return LostProgress{.illustration = "CrownLostItems", .pose = pose};
}

int ShownCrownLevel(const CrownRushManager& crowns)
{
    return crowns.isActive() ? crowns.currentLevel() : 0;
}

void ShowNewCrown(HomePanel& panel)
{
    panel.object().GetInChildren<PlayButtonElement>()->AnimateCrown();
}

std::optional<AnimationItem> CelebrateLevelUp(CrownRushManager& crowns, HomePanel& panel)
{
    if (!crowns.isLevelUp())
        return {};
    // The level-up stays pending until the animation completes, so it would be offered again if it
    // never got that far. Both callbacks hold references, so the panel and the manager must
    // outlive them.
    return AnimationItem{
        .OnStart = [&panel] { ShowNewCrown(panel); }, .OnComplete = [&crowns] { crowns.setIsLevelUp(false); }};
}

StepAnswer IntroduceIfDue(CrownRushManager& crowns, HomePanel& panel)
{
    // This call does more than ask: it marks the introduction as shown and grants the first crown,
    // which the next step then animates.
    if (!crowns.HandlePopup())
        return StepAnswer::PASSED;
    ShowNewCrown(panel);
    return StepAnswer::ACTED_WITHOUT_LIKE_US_SKIP;
}

} // namespace

void InstallCrownRush(Scene& scene)
{
    Components::Register<CrownRushProgressElement, CrownRushProgressItemElement>();
    auto& crowns = scene.AddManager<CrownRushManager>();
    // The drop shares the manager's object, so it lives as long as the manager does.
    auto& drop = crowns.object().Add<CrownRush>();

    LevelHooks::boardResets.Fill("crownRush", drop, &CrownRush::Reset);
    LevelHooks::introSteps.Fill("crownRush", drop, &CrownRush::Activate);

    PreGameHooks::cards.Fill("crownRush", "CrownRushProgress");
    GameScreenHooks::startedFeatures.Fill("crownRush", crowns, NoteCrownLevel);
    GameScreenHooks::levelLost.Fill("crownRush", crowns, &CrownRushManager::OnLevelLost);
    LostItemsHooks::streaks.Fill("crownRush", crowns, CrownsAtStake);

    HomeHooks::crownLevel.Fill(crowns, ShownCrownLevel);
    HomeHooks::introRewards.Fill("crownRush", crowns, CelebrateLevelUp);
    // Only asks whether the introduction is due. The entry below carries it out.
    HomeHooks::pendingPopups.Fill("crownRush", crowns, &CrownRushManager::IsGoingToShowPopup);
    HomeHooks::autoPopups.Fill("crownRush", crowns, IntroduceIfDue);

    AnalyticsHooks::parameters.Fill("crownRush", {{"userCrownCount", [&crowns] { return UserCrownCount(crowns); }}});
    GameScreenHooks::lossAnalytics.Fill("crownRush", crowns, AddLostCrowns);
}

} // namespace rummage
