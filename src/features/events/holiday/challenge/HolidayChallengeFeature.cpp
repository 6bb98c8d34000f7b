/*
 * Connects the challenge to the level, the game screen, the home screen and the notifications by
 * filling their hooks with callbacks. These hold a reference to the manager that the scene adds,
 * so it must live as long as the hooks are called. For a standard level, AskForItems puts the
 * step's item on the board, each collected item raises the manager's count, and a win hands that
 * count to the home button under EARNINGS_KEY. A challenge level instead runs while the manager's
 * isInChallengeLevel flag is set, and ReturnToScreen clears it and records the result for the
 * challenge's screen.
 */
#include "features/events/holiday/challenge/HolidayChallengeFeature.h"

#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "features/events/holiday/challenge/HolidayChallengeButton.h"
#include "features/events/holiday/challenge/HolidayChallengeCounter.h"
#include "features/events/holiday/challenge/HolidayChallengeIcons.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "features/events/holiday/challenge/HolidayChallengeObjectiveCounter.h"
#include "features/events/holiday/challenge/HolidayChallengePreGamePopup.h"
#include "features/events/holiday/challenge/HolidayChallengeScreen.h"
#include "features/events/holiday/challenge/HolidayChallengeSkipPopup.h"
#include "features/events/holiday/challenge/HolidayChallengeStartPopup.h"
#include "features/events/holiday/challenge/HolidayChallengeTutorialOverlay.h"
#include "features/events/holiday/challenge/HolidayLostItemContainer.h"
#include "features/events/holiday/challenge/RewardOverlayHolidayChallengeObjective.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/notifications/NotificationHooks.h"
#include "home/play/PlayButtonElement.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"
#include "level/items/ItemManager.h"
#include "level/items/ItemProperties.h"
#include "profile/Profile.h"
#include "profile/events/ProfileHolidayEvents.h"

namespace rummage {
namespace {

using Manager = HolidayChallengeManager;
using Status = Manager::Status;

/// The main screen's parameter of the currency that a won level brought the button.
constexpr std::string_view EARNINGS_KEY = "HolidayChallengeCurrency";

std::optional<ChallengeLevel> NextChallengeLevel(const Manager& challenge)
{
    // Without the flag the next level is a standard one, and the challenge has no say in it.
    if (!challenge.isInChallengeLevel())
        return std::nullopt;
    return ChallengeLevel{.properties = challenge.GetLevelProperties(challenge.GetLevelIndexForPath()),
        .number = challenge.stepNumForLevel()};
}

/// A tester's pick: the challenge goes on the calendar at that level's difficulty and step, and the level becomes a
/// challenge level once it loads.
std::optional<ChallengeLevel> PickChallengeLevel(Manager& challenge, std::string_view id, int levelIndex)
{
    // An unknown id is turned down before the clock or the saved choice is touched.
    if (id.empty() || !challenge.GetChallengeTimeProperties(id))
        return std::nullopt;
    challenge.CheatSetChallenge(id);
    // The index counts from 0 through all difficulties: with ten steps, index 23 is difficulty 3,
    // step 4.
    const auto [difficulty, step] = Manager::GetDifficultyAndStepCalculatedByChallengeLevel(levelIndex);
    Manager::saved().selectedChallengeDifficulty = difficulty;
    // Has to follow CheatSetChallenge, since a challenge that starts there puts the level's step
    // back to 1.
    challenge.setStepNumForLevel(step);
    ChallengeLevel picked{.properties = challenge.GetLevelProperties(levelIndex), .number = step};
    // A level that cannot be read leaves the flag alone, so that no challenge level is announced
    // without its properties.
    if (picked.properties)
        challenge.setInChallengeLevel(true);
    return picked;
}

void AskForItems(Manager& challenge, BoardItemRequest& request)
{
    // Cleared before the early returns, so that a board without holiday items does not report the
    // count of the board before it.
    challenge.setCurrencyGeneratedCount(0);
    const ProfileHolidayChallenge& saved = Manager::saved();
    // A step that has met its target asks for no more items until ProceedToNextStep starts the
    // next one.
    if (!challenge.CanCollectItems() || saved.currency.value() >= challenge.currentStepTarget())
        return;
    const auto items = ItemManager::instance().GetPropertiesByType(ItemType::HOLIDAY_CHALLENGE_ITEMS);
    if (items.empty())
        return;
    // The saved step passes MAX_STEPS once the last one is finished, hence the clamp.
    const int step = std::clamp(saved.currentStepNum, 1, Manager::MAX_STEPS);
    // Noted while the board is being built, so that the counters can still show this board's item
    // when the step has moved on.
    HolidayChallengeIcons::RememberBoardItem(step);
    const int count = challenge.GeneratesItemsCountForLevel();
    // Step 3 takes the third item type. With fewer types than steps the last one is repeated: of 8
    // types, steps 8 to 10 all use the eighth.
    request.Add(items[size_t(std::min<int>(step, int(items.size())) - 1)]->id, count);
}

/// Back from a challenge level to its screen, which pays or ends the step, or home once the challenge has ended.
bool ReturnToScreen(Manager& challenge, bool won)
{
    if (!challenge.isInChallengeLevel())
        return false;
    // Cleared before the check for the end. Otherwise a challenge that ran out during the level
    // would leave the flag set, and the next level would be asked for as a challenge level.
    challenge.setInChallengeLevel(false);
    // A challenge that ended during the level has no screen to come back to; its end plays out at home.
    if (challenge.hasEnded())
        return false;
    // Saved before the screen opens, because the screen pays or ends the step by this result.
    Manager::saved().didWinChallengeLevel = won;
    Profile::Save();
    ScreenManager::instance().SetScreen(Manager::SCREEN, {}, true);
    return true;
}

bool ShowLevelItems(const Manager& challenge, GenericLevelCompleteCounter& counter)
{
    const Status status = challenge.status();
    // Items collected after the last step are still shown, although OnLevelVictory no longer adds
    // them to the currency.
    if ((status != Status::ACTIVE && status != Status::DONE) || challenge.currencyCollectCount() < 1)
        return false;
    counter.Show(HolidayChallengeIcons::CollectedItem(), challenge.currencyCollectCount());
    return true;
}

std::optional<LostItem> ItemsAtStake(const Manager& challenge)
{
    // Stricter than ShowLevelItems: in DONE a win would not pay the items either, so a loss takes
    // nothing away.
    if (challenge.status() != Status::ACTIVE || challenge.currencyCollectCount() < 1)
        return std::nullopt;
    return LostItem{.type = LostItemsType::HOLIDAY_CHALLENGE_ITEMS,
        .picture = HolidayChallengeIcons::CollectedItem(),
        .amount = challenge.currencyCollectCount()};
}

std::optional<LostChallengeLevel> PrizeAtStake(const Manager& challenge)
{
    if (!challenge.isInChallengeLevel())
        return std::nullopt;
    // The pose runs on the container made from the template, which must carry a
    // HolidayLostItemContainer, as the result of Get is used at once.
    return LostChallengeLevel{.rewards = {.illustration = std::string(HolidayLostItemContainer::TEMPLATE),
                                  .pose = [](Object& container) { container.Get<HolidayLostItemContainer>()->Show(); }},
        .page = {.illustration = "HolidayChallengeLostPage"}};
}

void InstallLevelSide(Manager& challenge)
{
    LevelHooks::challengeLevels.Fill("holidayChallenge", [&challenge] { return NextChallengeLevel(challenge); });
    LevelHooks::pickedChallengeLevels.Fill("holidayChallenge",
        [&challenge](std::string_view id, int levelIndex) { return PickChallengeLevel(challenge, id, levelIndex); });
    LevelHooks::unlocks.Fill("holidayChallenge", challenge, &Manager::TryToUnlock);
    // The count has to start each level at 0, since a victory adds all of it to the saved currency
    // and items left from an earlier level would be paid again.
    LevelHooks::counterResets.Fill("holidayChallenge", [&challenge] { challenge.setCurrencyCollectCount(0); });
    // The level's badge decides what an item is worth, so a single item can raise the count by
    // more than one.
    LevelHooks::collectedItems.Fill("holidayChallenge",
        {ItemType::HOLIDAY_CHALLENGE_ITEMS,
            [&challenge](Level& level, Item&) { challenge.OnItemCollect(level.badge()); }});
    BoardHooks::itemProviders.Fill(
        "holidayChallenge", [&challenge](BoardItemRequest& request) { AskForItems(challenge, request); });
}

void InstallGameSide(Manager& challenge)
{
    GameScreenHooks::counters.Fill(
        "holidayChallenge", EventItemCounter::Maker<HolidayChallengeCounter>("HolidayChallengeCounter"));
    // Registered under the same key that the earnings below ask the level's outcome for.
    GameScreenHooks::startedFeatures.Fill(
        "holidayChallenge", [&challenge](Level&) { return challenge.status() == Status::ACTIVE; });
    GameScreenHooks::earnings.Fill("holidayChallenge",
        std::vector<Earning>{{EARNINGS_KEY, [&challenge](const LevelOutcome& outcome) {
                                  // Anything but a win with the challenge brings the button 0, and
                                  // with 0 its Animate does not start.
                                  return outcome.WasWonWith("holidayChallenge") ? challenge.currencyCollectCount() : 0;
                              }}});
    GameScreenHooks::challengeScreens.Fill(
        "holidayChallenge", [&challenge](bool won) { return ReturnToScreen(challenge, won); });
    LevelCompleteHooks::counters.Fill(
        "holidayChallenge", [&challenge](const Level&, GenericLevelCompleteCounter& counter) {
            return ShowLevelItems(challenge, counter);
        });
    LostItemsHooks::items.Fill("holidayChallenge", [&challenge] { return ItemsAtStake(challenge); });
    LostItemsHooks::challengeLevels.Fill("holidayChallenge", [&challenge] { return PrizeAtStake(challenge); });
    PreGameHooks::cards.Fill("holidayChallenge", "HolidayChallengePreGameCard");
}

/// The play button carries the step's item while the challenge runs, marked on a hard level.
void DressPlayButton(const Manager& challenge, HomePanel& panel)
{
    Object& button = panel.playButton().object();
    Object* counter = button.Find(HolidayChallengeObjectiveCounter::TEMPLATE);
    // A counter is made when the challenge is first seen running. Once there it is reused and
    // updated in any status, so that it can also follow the challenge's end.
    if (!counter && challenge.status() == Status::ACTIVE)
        counter = Templates::Instantiate(HolidayChallengeObjectiveCounter::TEMPLATE, button).get();
    if (counter)
        counter->Get<HolidayChallengeObjectiveCounter>()->ShowForNextLevel();
}

ScreenMove ToScreen()
{
    const auto dimButton = [] {
        // The button is looked up when the move happens, and the home panel may have none.
        if (auto* button = HomePanel::instance().GetButton<HolidayChallengeButton>("holidayChallenge"))
            button->DisableFullStateBtn();
        // The same condition as in MoveToScreen: an OFFLINE status does not lead to the screen.
        return Manager::instance().status() != Status::OFFLINE;
    };
    return {.screen = std::string(Manager::SCREEN), .beforeOpening = dimButton};
}

void InstallHomeSide(Manager& challenge)
{
    HomeHooks::buttons.Fill("holidayChallenge", {"HolidayChallengeButton", PLACEMENT::RIGHT, "HOLIDAY_CHALLENGE"});
    HomeHooks::shown.Fill("holidayChallenge", [&challenge](HomePanel& panel) { DressPlayButton(challenge, panel); });
    HomeHooks::screenMoves.Fill("holidayChallenge", ToScreen());
    // The pending entries only ask whether something is due and change nothing. The automatic
    // entries below do the showing, and for the start popup both rest on IsGoingToShowPopup.
    HomeHooks::pendingPopups.Fill("holidayChallengeStart", challenge,
        [](const Manager& manager, HomePanel&) { return manager.IsGoingToShowPopup(); });
    HomeHooks::pendingPopups.Fill("holidayChallenge", challenge,
        [](const Manager& manager, HomePanel&) { return manager.IsGoingToMoveToScreen(); });
    HomeHooks::autoPopups.Fill("holidayChallengeStart", challenge,
        [](Manager& manager, HomePanel& panel) { return HolidayChallengeButton::TryShowStartPopup(manager, panel); });
    HomeHooks::autoPopups.Fill("holidayChallenge", challenge, [](const Manager& manager, HomePanel& panel) {
        // A false answer passes the turn on without a report or a change of screen.
        if (!manager.HandleMoveToScreen())
            return false;
        HolidayChallengeButton::MoveToScreen(panel, "forcePopup");
        return true;
    });
}

/// A challenge is announced once its first hours have passed.
constexpr TimeSpan STARTED_DELAY = TimeSpan::FromHours(6);
/// Hours before the running challenge's end at which the last call comes.
constexpr TimeSpan LAST_CALL = TimeSpan::FromHours(72);

/// The next challenge of the schedule, and the last call of the one that runs.
std::vector<PlannedNotification> PlanNotifications(const Manager& challenge)
{
    // Nothing is planned for a player who has not unlocked the challenge or before its schedule is
    // read.
    if (!challenge.initialized() || !challenge.isUnlocked() || !challenge.properties())
        return {};
    const DateTime now = Clock::utcNow();
    std::optional<DateTime> announced;
    // The next start is looked for with a ready clock only, as the schedule is compared with the
    // present time.
    if (Clock::isReady()) {
        announced
            = EarliestStart(challenge.properties()->challengesTimeSchedule, &HolidayChallengeSchedule::startTime, now);
        // A challenge that starts at 10:00 is announced at 16:00.
        if (announced)
            *announced += STARTED_DELAY;
    }
    std::optional<DateTime> end;
    // The last call goes by the end saved with the player's run. In DONE there is none, as no step
    // is left to hurry for.
    if (challenge.status() == Status::ACTIVE)
        end = Manager::saved().endTime;
    return PlanWindows(
        {LocalNotificationId::HolidayChallengeStarted, LocalNotificationId::HolidayChallengeAboutToEnd, LAST_CALL}, now,
        announced, end);
}

} // namespace

void InstallHolidayChallenge(Scene& scene)
{
    // The component types are registered before the hooks that name templates built from them are
    // filled.
    Components::Register<HolidayChallengeButton, HolidayChallengeCounter, HolidayChallengeObjectiveCounter,
        HolidayChallengePreGameCard>();
    Components::Register<HolidayChallengeScreen, HolidayChallengePreGamePopup, HolidayChallengeSkipPopup,
        HolidayChallengeStartPopup, HolidayChallengeTutorialOverlay, HolidayLostItemContainer,
        RewardOverlayHolidayChallengeObjective>();
    // The manager is added before the three sides, since all their callbacks share this one
    // reference.
    Manager& challenge = scene.AddManager<Manager>();
    InstallLevelSide(challenge);
    InstallGameSide(challenge);
    InstallHomeSide(challenge);
    NotificationHooks::sources.Fill(
        "holidayChallenge", {.plan = [&challenge] { return PlanNotifications(challenge); }});
}

} // namespace rummage
