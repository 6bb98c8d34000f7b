/*
 * Connects the welcome-back manager to the home screen and to level starts. InstallWelcomeBack
 * adds the manager to the scene and fills three hooks under one name: one gives the gift, one just
 * asks whether it is due, one scales a level's items. The functions behind them hold no state; the
 * conditions are decided in WelcomeBackManager.
 */
#include "features/events/challenges/welcomeback/WelcomeBackFeature.h"

#include "app/strings/StringManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/scene/Scene.h"
#include "features/events/challenges/welcomeback/WelcomeBackManager.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/Level.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

/// The gift is granted as it is shown: a run that ends before the tap would not measure the same days again.
StepAnswer GiveReturnGift(WelcomeBackManager& welcomeBack, HomePanel& panel)
{
    // Handle settles the gift for this run, so after a gift the next call ends here.
    if (!welcomeBack.Handle())
        return false;
    const std::string& table = welcomeBack.currentRewardID();
    std::vector<Reward> rewards = RewardManager::instance().GetRewards(table, true);
    // Claimed before the list is moved into the overlay, which is marked onlyVisual because the
    // grant is already done.
    RewardManager::instance().Claim(rewards, table);
    panel.PlayRewardOverlay("RewardOverlayWelcomeBack", std::move(rewards),
        {.rewardName = table,
            .partsName = "DailyGift",
            .titleText = StringManager::GetString("rewardOverlayWelcomeBackTitle"),
            .onlyVisual = true,
            .subtitleText = StringManager::GetString("rewardOverlayDefaultSubtitle")});
    return true;
}

void EaseLevel(const WelcomeBackManager& welcomeBack, const Level& level, LevelStartModifiers& modifiers)
{
    // Multiplied into what stands there, so a factor set earlier stays in force.
    if (level.mode() == Level::Mode::STANDARD)
        modifiers.itemsMultiplier *= welcomeBack.GetEaseItemsMultiplier();
}

} // namespace

void InstallWelcomeBack(Scene& scene)
{
    auto& welcomeBack = scene.AddManager<WelcomeBackManager>();
    HomeHooks::unskippablePopups.Fill("welcomeBack", welcomeBack, GiveReturnGift);
    HomeHooks::pendingPopups.Fill("welcomeBack", welcomeBack,
        [](const WelcomeBackManager& manager, HomePanel&) { return manager.IsGoingToShowPopup(); });
    LevelHooks::startModifiers.Fill("welcomeBack", welcomeBack, EaseLevel);
}

} // namespace rummage
