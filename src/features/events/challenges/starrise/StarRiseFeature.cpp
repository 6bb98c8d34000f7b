#include "features/events/challenges/starrise/StarRiseFeature.h"

#include "app/strings/StringManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/challenges/starrise/StarRiseManager.h"
#include "gameflow/GameScreenHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

bool IsCounting(const StarRiseManager& starRise)
{
    return starRise.isActive() && starRise.CanContinueProgressRewards();
}

StepAnswer GiveRemainingRewards(StarRiseManager& starRise, HomePanel& panel)
{
    std::vector<Reward> rewards = starRise.HandleGiveRemainingRewards();
    if (rewards.empty())
        return false;
    panel.PlayRewardOverlay(RewardOverlay::GENERIC, std::move(rewards),
        {.rewardName = "remainingStarRiseRewards",
            .onlyVisual = true,
            .subtitleText = StringManager::GetString("starRiseTitle")});
    return true;
}

} // namespace

void InstallStarRise(Scene& scene)
{
    auto& starRise = scene.AddManager<StarRiseManager>();
    LevelHooks::counterResets.Fill("starRise", starRise, &StarRiseManager::ForgetLevelStars);
    GameScreenHooks::startedFeatures.Fill(
        "starRise", starRise, [](StarRiseManager& manager, Level&) { return IsCounting(manager); });
    GameScreenHooks::levelLost.Fill("starRise", starRise, &StarRiseManager::OnLevelLost);
    GameScreenHooks::earnings.Fill(
        "starRise", {{"starRiseStarsAwarded", [&starRise](const LevelOutcome& outcome) {
                          return outcome.WasWonWith("starRise") ? starRise.calculatedStarsToAdd() : 0;
                      }}});
    HomeHooks::unskippablePopups.Fill("starRiseRemainingRewards", starRise, GiveRemainingRewards);
}

} // namespace rummage
