#include "features/passes/PassesFeature.h"

#include "backend/server/ServerHooks.h"
#include "economy/EconomyHooks.h"
#include "engine/scene/Scene.h"
#include "engine/values/Json.h"
#include "features/passes/level/LevelPassManager.h"
#include "features/passes/missions/SeasonPassMissionsFeature.h"
#include "features/passes/season/SeasonPassManager.h"
#include "features/services/support/SupportHooks.h"
#include "level/LevelHooks.h"
#include "social/SocialHooks.h"

namespace rummage {
namespace {

void AddMissionTier(const SeasonPassManager& pass, Json& parameters)
{
    if (!pass.isPassActive())
        return;
    const bool isBonus = pass.IsSecretBonusActive() && pass.HasPremiumPass();
    parameters.Set("missionTier",
        isBonus ? SeasonPassManager::TIERS_AMOUNT + pass.GetCompletedSecretBonusesCount() : pass.CurrentTierIndex());
}

} // namespace

void InstallPasses(Scene& scene)
{
    auto& levels = scene.AddManager<LevelPassManager>();
    LevelHooks::unlocks.Fill("levelPass", levels, &LevelPassManager::TryToUnlock);
    SupportHooks::premiumPasses.Fill(
        "levelPass", levels, [](LevelPassManager& pass) { pass.OnPurchaseLevelPass(false); });
    SupportHooks::levelRaised.Fill("levelPass", levels, [](LevelPassManager& pass) {
        pass.RecalculateStartLevel();
        pass.SyncProgressAfterIncreasingLevels();
    });

    // Ready before the pass, whose first season draws the missions as it starts.
    InstallSeasonPassMissions(scene);
    auto& season = scene.AddManager<SeasonPassManager>();
    LevelHooks::unlocks.Fill("seasonPass", season, &SeasonPassManager::TryToUnlock);
    LevelHooks::victoryAnalytics.Fill("seasonPass", season, AddMissionTier);
    SupportHooks::premiumPasses.Fill(
        "seasonPass", season, [](SeasonPassManager& pass) { pass.OnPurchaseSeasonPass(false); });
    EconomyHooks::extraLivesCapacity.Fill(season, &SeasonPassManager::AdditionalLivesCapacity);
    SocialHooks::premiumPass.Fill("seasonPass", season, &SeasonPassManager::IsPremiumPassActive);
    ServerHooks::appOpenPlayer.Fill("seasonPass", season,
        [](SeasonPassManager& pass, const Json& teams) { pass.RefreshSeasonPass(teams["season_pass"].asBool()); });
}

} // namespace rummage
