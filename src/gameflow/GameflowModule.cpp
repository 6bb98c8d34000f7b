/*
 * Makes the level screen, its popups and its booster widgets available by registering their
 * component types, and adds the booster introduction manager to the scene. It also ties the
 * beginner bundle and the super booster to the revive, loss and lost-items hooks. The hook
 * functions run later, when the hooks are called, so they read the profile and the super booster's
 * state at that moment and not at installation.
 */
#include "gameflow/GameflowModule.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "gameflow/GameScreen.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/boosters/BoosterButton.h"
#include "gameflow/boosters/BoosterPackPopup.h"
#include "gameflow/boosters/BoosterUnlockedIntroManager.h"
#include "gameflow/boosters/BoosterUnlockedPopup.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompletePanel.h"
#include "gameflow/hud/CounterColumn.h"
#include "gameflow/hud/ElementCards.h"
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
#include "gameflow/revive/CollectorFullPopup.h"
#include "gameflow/revive/FreeRevivePopups.h"
#include "gameflow/revive/ReviveHooks.h"
#include "gameflow/revive/TimeUpPopup.h"
#include "gameflow/tutorials/TutorialBooster.h"
#include "gameflow/tutorials/TutorialHosts.h"
#include "gameflow/tutorials/TutorialPreGame.h"
#include "gameflow/wallet/GetMoreLivesPopup.h"
#include "gameflow/wallet/NotEnoughCoinsPopup.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileSuperBooster.h"
#include "store/page/BeginnerBundle.h"

namespace rummage {
namespace {

std::optional<LostItem> GetSuperBoosterAtStake()
{
    // Nothing is at stake while the booster is locked, without wins, or when neither streak mode
    // nor the bonus is on. Zero wins rule it out even with an active bonus.
    const SuperBoosterManager& booster = SuperBoosterManager::instance();
    const int wins = Profile::instance().superBooster().winsCounter;
    if (!booster.isUnlocked() || wins <= 0 || !(booster.isStreakMode() || booster.isBonusActive()))
        return std::nullopt;
    // An active bonus is checked first and carries no numbers, even if streak mode is on as well.
    if (booster.isBonusActive())
        return LostItem{LostItemsType::SUPER_BOOSTER};
    // Only streak mode can be left here, so the item shows progress: 3 wins give 3 against the
    // number of levels needed to activate.
    return LostItem{LostItemsType::SUPER_BOOSTER, {}, wins, booster.levelsTargetToActivate()};
}

} // namespace

void InstallGameflow(Scene& scene)
{
    // Every component type used on the level's road belongs in one of these lists. A new popup or
    // widget has to be added here too.
    Components::Register<GameScreen, CounterColumn, GoalItemVisual, GoalsVisual, LowSpaceIndicator, TimeCounter>();
    Components::Register<ElementCards, ElementCardMysteryBox, ElementCardTreasureChest>();
    Components::Register<BoosterButton, NotEnoughBoostersPopup, PreGameBoostersBuyPopup, BoosterUnlockedPopup>();
    Components::Register<InGameTutorials, PreGameTutorials, TutorialBooster, TutorialPreGame>();
    Components::Register<LevelCompletePanel, GenericLevelCompleteCounter, LostItemsPanel>();
    Components::Register<PausePopup, LevelQuitConfirmationPopup, LevelFailedPopup>();
    Components::Register<PreGamePopup, PreGameBoosters, PreGameBoosterElement, PreGameSuperBoosterElement>();
    scene.AddManager<BoosterUnlockedIntroManager>();
    Components::Register<TimeUpPopup, TimeUpFreePopup, CollectorFullPopup, CollectorFullFreePopup>();
    Components::Register<GetMoreLivesPopup, NotEnoughCoinsPopup>();
    // Pairs the bundle's revive type with a test on the product id, so only the beginner bundle's
    // own product matches this sale.
    ReviveHooks::sales.Fill("beginnerBundle",
        {BeginnerBundle::REVIVE_TYPE, [](const std::string& id) { return id == ProductID::BEGINNER_BUNDLE; }});
    // GameScreen::OnLevelQuit fires this hook before it quits the level. A lost challenge level
    // fires challengeLevelLost instead and does not reach this handler.
    GameScreenHooks::levelLost.Fill("superBooster", [] { SuperBoosterManager::instance().OnLevelLost(false); });
    // Passed as a function, not as a value, so what is at stake is worked out on request.
    LostItemsHooks::items.Fill("superBooster", GetSuperBoosterAtStake);
}

} // namespace rummage
