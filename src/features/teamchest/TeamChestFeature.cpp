/*
 * Ties the chest manager to the rest of the game by filling named hooks for levels, the home
 * screen, teams and the store. InstallTeamChest registers the components, adds the two managers
 * and then fills the hooks. In a level the path runs from AskForKeys, which requests keys for the
 * board, through the collected-item hook, which counts them, to SendLevelKeys at victory. The
 * hooks hold references to the chest manager, so it has to live as long as they may be called.
 */
#include "features/teamchest/TeamChestFeature.h"

#include "app/windows/ScreenManager.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/values/Checked.h"
#include "features/teamchest/MissionsManager.h"
#include "features/teamchest/TeamChestButton.h"
#include "features/teamchest/TeamChestChatNotes.h"
#include "features/teamchest/TeamChestKeysCounter.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teamchest/TeamChestScreen.h"
#include "features/teamchest/TeamChestStartedPopup.h"
#include "features/teams/TeamsHooks.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"
#include "level/items/ItemManager.h"
#include "level/items/ItemProperties.h"
#include "level/stats/LevelStats.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "store/StoreHooks.h"

namespace rummage {
namespace {

using Manager = TeamChestManager;

constexpr std::string_view KEY_ICON = "model:teamChestKey";

void AskForKeys(Manager& chest, BoardItemRequest& request)
{
    // Cleared before the early returns, so a level whose board gets no keys reports 0 in its
    // analytics and not the count of the level before.
    chest.generatedKeysCount = 0;
    if (!chest.CanCollectItems())
        return;
    const auto keys = ItemManager::instance().GetPropertiesByType(ItemType::TEAM_CHEST_KEY);
    if (keys.empty())
        return;
    // A key is taken alone, so one item stands for one key.
    request.Add(keys.front()->id, chest.GeneratesKeysCountForLevel());
}

/// The level's keys go to the team with its result; a chest that stopped during the level takes none.
void SendLevelKeys(Manager& chest, Level& level)
{
    if (!chest.IsTeamChestActive())
        return;
    // Sent even with 0 keys, since the level and the score go along.
    chest.SendData(Profile::instance().progress().savedLevel, TruncateToInt(level.stats().score),
        chest.teamChestKeyCollectCount(), true);
}

bool ShowLevelKeys(const Manager& chest, GenericLevelCompleteCounter& counter)
{
    const int keys = chest.teamChestKeyCollectCount();
    if (!chest.IsTeamChestActive() || keys <= 0)
        return false;
    counter.Show(std::string(KEY_ICON), keys);
    return true;
}

std::optional<LostItem> KeysAtStake(const Manager& chest)
{
    const int keys = chest.teamChestKeyCollectCount();
    if (!chest.IsTeamChestActive() || keys <= 0)
        return std::nullopt;
    return LostItem{.type = LostItemsType::TEAM_CHEST_KEYS, .picture = std::string(KEY_ICON), .amount = keys};
}

void InstallLevelSide(Manager& chest)
{
    LevelHooks::unlocks.Fill("teamChest", chest, &Manager::TryToUnlock);
    // The victory step, the level-complete counter and the earnings all read the same collected
    // count, so a reset between them would lose the level's keys.
    LevelHooks::counterResets.Fill("teamChest", chest, &Manager::ResetLevelCounters);
    LevelHooks::collectedItems.Fill(
        "teamChest", {ItemType::TEAM_CHEST_KEY, [&chest](Level&, Item&) { chest.OnTeamChestKeyCollected(); }});
    LevelHooks::victorySteps.Fill("teamChest", chest, SendLevelKeys);
    LevelHooks::levelAnalytics.Fill("teamChest", chest, &Manager::AddLevelAnalytics);
    BoardHooks::itemProviders.Fill("teamChest", [&chest](BoardItemRequest& request) { AskForKeys(chest, request); });
    GameScreenHooks::counters.Fill("teamChest", EventItemCounter::Maker<TeamChestKeysCounter>("TeamChestsKeysCounter"));
    GameScreenHooks::startedFeatures.Fill("teamChest", [&chest](Level&) { return chest.IsTeamChestActive(); });
    // Filed under the key that TeamChestButton::Animate later reads from the home panel. An
    // outcome that was not won with the chest gives 0, even when keys were collected.
    GameScreenHooks::earnings.Fill("teamChest",
        std::vector<Earning>{{TeamChestButton::EARNINGS_KEY, [&chest](const LevelOutcome& outcome) {
                                  return outcome.WasWonWith("teamChest") ? chest.teamChestKeyCollectCount() : 0;
                              }}});
    LevelCompleteHooks::counters.Fill("teamChest",
        [&chest](const Level&, GenericLevelCompleteCounter& counter) { return ShowLevelKeys(chest, counter); });
    LostItemsHooks::items.Fill("teamChest", [&chest] { return KeysAtStake(chest); });
}

void InstallHomeSide(Manager& chest)
{
    HomeHooks::buttons.Fill("teamChest", {"TeamsChestButton", PLACEMENT::RIGHT, "TEAM_CHEST"});
    HomeHooks::screenMoves.Fill("teamChest", {.screen = std::string(Manager::SCREEN)});
    // A pending check only asks, so it uses a test that changes nothing. The automatic popup below
    // uses HandleMoveToPopup, which marks the week's popup as shown.
    HomeHooks::pendingPopups.Fill(
        "teamChestStart", chest, [](const Manager& manager, HomePanel&) { return manager.IsGoingToShowStartPopup(); });
    HomeHooks::pendingPopups.Fill(
        "teamChest", chest, [](const Manager& manager, HomePanel&) { return manager.HandleMoveToScreen(); });
    HomeHooks::autoPopups.Fill("teamChestStart", chest, [](Manager& manager, HomePanel& panel) {
        if (!manager.HandleMoveToPopup())
            return false;
        TeamChestButton::ShowStartPopup(panel, false);
        return true;
    });
    // The screen can follow the start popup: once the popup's mark is set, HandleMoveToScreen lets
    // a waiting mission through, which it holds back before.
    HomeHooks::autoPopups.Fill("teamChest", chest, [](Manager& manager, HomePanel& panel) {
        if (!manager.HandleMoveToScreen())
            return false;
        panel.MoveToScreen("teamChest", {{"needToCloseOnFinish", true}});
        return true;
    });
    // Keys that mates' notes gave count up on the button as the player comes back to the home tab.
    HomeHooks::swipedHome.Fill("teamChest", chest, [](Manager& manager, HomePanel& panel) {
        TeamChestButton* button = panel.GetButton<TeamChestButton>("teamChest");
        // Both tests come before the exchange, so without a button the keys stay counted for a
        // later swipe.
        if (manager.keysClaimedInChat <= 0 || !button)
            return;
        // Takes the sum and leaves 0, so 2 claimed keys are passed on as 2 once and a second swipe
        // adds nothing.
        button->Animate(std::exchange(manager.keysClaimedInChat, 0));
    });
}

} // namespace

void InstallTeamChest(Scene& scene)
{
    Components::Register<TeamChestKeysCounter, TeamChestButton, TeamChestStartedPopup, TeamChestScreen>();
    Components::Register<TeamChatTeamsChestKeyMeNotificationElement, TeamChatTeamsChestKeyNotificationElement>();
    Manager& chest = scene.AddManager<Manager>();
    // RefreshMissionsIfDue looks this manager up on each call and does nothing until it is
    // initialized, so the chest manager can be added first.
    scene.AddManager<MissionsManager>();
    TeamsHooks::isTeamGoalRunning.Fill(chest, [](const Manager& manager) { return manager.IsTeamChestActive(); });
    TeamChatTeamsChestKeyNotificationElement::OnClaimed.Subscribe(&chest, [&chest] { chest.OnKeyClaimedInChat(); });
    TeamChestChatNotes::AddRows();
    InstallLevelSide(chest);
    InstallHomeSide(chest);
    StoreHooks::carouselScreens.Fill("teamChest", [] {
        // IsAlive comes first so that instance() is not called while there is no screen manager;
        // the answer is then false.
        return ScreenManager::IsAlive() && dynamic_cast<TeamChestScreen*>(ScreenManager::instance().GetCurrentScreen());
    });
}

} // namespace rummage
