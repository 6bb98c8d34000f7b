#include "features/events/challenges/weekly/WeeklyChallengeFeature.h"

#include "economy/EconomyHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/challenges/weekly/WeeklyItemGameCounter.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"

namespace rummage {
namespace {

using Manager = WeeklyChallengeManager;

void AskForGoalItems(const Manager& weekly, BoardItemRequest& request)
{
    if (weekly.IsChallengeActive())
        request.Add(weekly.GetCurrentChallengeProperties()->goalItem, weekly.levelGeneretedItems);
}

Ref<CommonCounter> MakeCounter(Object& column, Level&)
{
    const Ref<WeeklyItemGameCounter> counter
        = Templates::Instantiate<WeeklyItemGameCounter>("WeeklyItemGameCounter", column);
    counter->Init();
    return counter;
}

void InstallLevelSide(Manager& weekly)
{
    PreGameHooks::lifeTaken.Fill("weeklyChallenge", weekly, &Manager::Reset);
    BoardHooks::itemProviders.Fill(
        "weeklyChallenge", [&weekly](BoardItemRequest& request) { AskForGoalItems(weekly, request); });
    LevelHooks::collectedItems.Fill(
        "weeklyChallenge", {ItemType::WEEKLY, [&weekly](Level&, Item&) { weekly.OnItemCollected(); }});
    LevelHooks::levelAnalytics.Fill("weeklyChallenge", weekly, &Manager::AddLevelAnalytics);
    GameScreenHooks::counters.Fill("weeklyChallenge", MakeCounter);
    EconomyHooks::rewardHandlers.Fill("weeklyChallenge",
        {.kinds = {Reward::Type::DOUBLE_WEEKLY},
            .isAvailable = [&weekly] { return !weekly.initialized() || weekly.IsChallengeActive(); },
            .grant = [&weekly](const Reward& reward) { weekly.GiveDoubleItemsReward(reward.amount); }});
}

} // namespace

void InstallWeeklyChallenge(Scene& scene)
{
    Components::Register<WeeklyItemGameCounter>();
    InstallLevelSide(scene.AddManager<Manager>());
}

} // namespace rummage
