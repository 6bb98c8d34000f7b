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
#include "level/boosters/super/SuperBoosterManager.h"

namespace rummage {

void InstallGameflow(Scene&)
{
    Components::Register<GameScreen, CounterColumn, GoalItemVisual, GoalsVisual, LowSpaceIndicator, TimeCounter>();
    Components::Register<LevelCompletePanel, GenericLevelCompleteCounter, LostItemsPanel>();
    Components::Register<PausePopup, LevelQuitConfirmationPopup, LevelFailedPopup>();
    GameScreenHooks::levelLost.Fill("superBooster", [] { SuperBoosterManager::instance().OnLevelLost(false); });
}

} // namespace rummage
