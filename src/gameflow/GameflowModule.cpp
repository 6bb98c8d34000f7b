#include "gameflow/GameflowModule.h"

#include "engine/templates/Components.h"
#include "gameflow/GameScreen.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompletePanel.h"
#include "gameflow/hud/CounterColumn.h"
#include "gameflow/hud/GoalItemVisual.h"
#include "gameflow/hud/GoalsVisual.h"
#include "gameflow/hud/LowSpaceIndicator.h"
#include "gameflow/hud/TimeCounter.h"
#include "gameflow/lostitems/LostItemsPanel.h"
#include "gameflow/popups/LevelFailedPopup.h"
#include "gameflow/popups/LevelQuitConfirmationPopup.h"
#include "gameflow/popups/PausePopup.h"
#include "gameflow/pregame/PreGameBoosterElement.h"
#include "gameflow/pregame/PreGameBoosters.h"
#include "gameflow/pregame/PreGamePopup.h"
#include "gameflow/pregame/PreGameSuperBoosterElement.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSuperBooster.h"

namespace rummage {
namespace {

std::optional<LostItem> GetSuperBoosterAtStake()
{
    const SuperBoosterManager& booster = SuperBoosterManager::instance();
    const int wins = Profile::instance().superBooster().winsCounter;
    if (!booster.isUnlocked() || wins <= 0 || !(booster.isStreakMode() || booster.isBonusActive()))
        return std::nullopt;
    if (booster.isBonusActive())
        return LostItem{"model:meteor"};
    return LostItem{"model:meteor", wins, booster.levelsTargetToActivate()};
}

} // namespace

void InstallGameflow(Scene&)
{
    Components::Register<GameScreen, CounterColumn, GoalItemVisual, GoalsVisual, LowSpaceIndicator, TimeCounter>();
    Components::Register<LevelCompletePanel, GenericLevelCompleteCounter, LostItemsPanel>();
    Components::Register<PausePopup, LevelQuitConfirmationPopup, LevelFailedPopup>();
    Components::Register<PreGamePopup, PreGameBoosters, PreGameBoosterElement, PreGameSuperBoosterElement>();
    GameScreenHooks::levelLost.Fill("superBooster", [] { SuperBoosterManager::instance().OnLevelLost(false); });
    LostItemsHooks::items.Fill("superBooster", GetSuperBoosterAtStake);
}

} // namespace rummage
