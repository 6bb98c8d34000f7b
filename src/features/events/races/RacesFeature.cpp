#include "features/events/races/RacesFeature.h"

#include "engine/scene/Scene.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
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

} // namespace

void InstallRaces(Scene& scene)
{
    InstallFirstTryChallenge(scene);
}

} // namespace rummage
