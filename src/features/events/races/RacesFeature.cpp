#include "features/events/races/RacesFeature.h"

#include "engine/scene/Scene.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "gameflow/GameScreenHooks.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

// The first-try challenge

void InstallFirstTryChallenge(Scene& scene)
{
    auto& challenge = scene.AddManager<FirstTryChallengeManager>();
    LevelHooks::unlocks.Fill("firstTryChallenge", challenge, &FirstTryChallengeManager::TryToUnlock);
    LevelHooks::startModifiers.Fill("firstTryChallenge", challenge, &FirstTryChallengeManager::ModifyLevelStart);
    GameScreenHooks::levelLost.Fill("firstTryChallenge", [&challenge] { challenge.OnLevelLost(false); });
}

// The no-loss race

void InstallNoLossRace(Scene& scene)
{
    auto& race = scene.AddManager<NoLossRaceManager>();
    LevelHooks::unlocks.Fill("noLossRace", race, &NoLossRaceManager::TryToUnlock);
    GameScreenHooks::levelLost.Fill("noLossRace", race, &NoLossRaceManager::OnLevelLost);
}

} // namespace

void InstallRaces(Scene& scene)
{
    InstallFirstTryChallenge(scene);
    InstallNoLossRace(scene);
}

} // namespace rummage
