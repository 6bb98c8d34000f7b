#include "features/events/races/RacesFeature.h"

#include "app/windows/PopupManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/races/firsttry/FirstTryChallengeButton.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/events/races/firsttry/FirstTryChallengePopup.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "gameflow/GameScreenHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

// The first-try challenge

bool IsStartPopupDue(const FirstTryChallengeManager& challenge, HomePanel& /*panel*/)
{
    return challenge.IsGoingToShowStartPopup();
}

/// Once a slot, by itself.
bool OpenStartPopupIfDue(FirstTryChallengeManager& challenge, HomePanel& /*panel*/)
{
    if (!challenge.HandleStartPopup())
        return false;
    PopupManager::instance().Show("firstTryChallengeStart");
    return true;
}

void InstallFirstTryChallenge(Scene& scene)
{
    Components::Register<FirstTryChallengeButton, FirstTryChallengePopup>();
    auto& challenge = scene.AddManager<FirstTryChallengeManager>();
    HomeHooks::buttons.Fill("firstTryChallenge", {"FirstTryChallengeButton", PLACEMENT::LEFT, "FIRST_TRY_CHALLENGE"});
    HomeHooks::pendingPopups.Fill("firstTryChallengeStart", challenge, IsStartPopupDue);
    HomeHooks::autoPopups.Fill("firstTryChallengeStart", challenge, OpenStartPopupIfDue);
    GameScreenHooks::earnings.Fill("firstTryChallenge", {{"firstTryChallengeItem", [&challenge](const LevelOutcome&) {
                                                              return challenge.isCollectedOnLastLevel() ? 1 : 0;
                                                          }}});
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
