/*
 * Connects the weekly challenge to the level, the home screen, rewards and notifications by
 * filling their hooks under its own names. InstallWeeklyChallenge registers the components, adds
 * the manager to the scene and hands it to the two sides. The hooks hold that manager by
 * reference, so it must live as long as they can be called. In a level they offer goal items,
 * count those taken and show them at the end or as a possible loss. At home they decide between
 * the first-time guide, the two popups and a link's request, and they hold back input while the
 * guide shows.
 */
#include "features/events/challenges/weekly/WeeklyChallengeFeature.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "economy/EconomyHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "features/events/challenges/weekly/TutorialWeekly.h"
#include "features/events/challenges/weekly/WeeklyChallengeHomePanel.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/challenges/weekly/WeeklyChallengePopup.h"
#include "features/events/challenges/weekly/WeeklyChallengeProgress.h"
#include "features/events/challenges/weekly/WeeklyChallengeTiersPopup.h"
#include "features/events/challenges/weekly/WeeklyDoubleItemsTimer.h"
#include "features/events/challenges/weekly/WeeklyItemGameCounter.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/notifications/NotificationHooks.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"
#include "profile/events/ProfileChallenges.h"

namespace rummage {
namespace {

/// The show request of a link that leads to the challenge.
constexpr std::string_view SEASONAL_LINK = "seasonal";

using Manager = WeeklyChallengeManager;

void AskForGoalItems(const Manager& weekly, BoardItemRequest& request)
{
    // The properties are dereferenced unchecked, so the test for an active challenge has to come
    // first.
    if (weekly.IsChallengeActive())
        request.Add(weekly.GetCurrentChallengeProperties()->goalItem, weekly.levelGeneretedItems);
}

std::optional<LostItem> ItemsAtStake(const Manager& weekly)
{
    // Without items from this level nothing would be lost, so no entry is offered.
    if (!weekly.IsChallengeActive() || weekly.levelItemsCollected < 1)
        return std::nullopt;
    return LostItem{.type = LostItemsType::WEEKLY_CHALLENGE,
        .picture = weekly.GoalItemPicture(),
        .amount = weekly.levelItemsCollected};
}

void InstallLevelSide(Manager& weekly)
{
    PreGameHooks::lifeTaken.Fill("weeklyChallenge", weekly, &Manager::Reset);
    BoardHooks::itemProviders.Fill(
        "weeklyChallenge", [&weekly](BoardItemRequest& request) { AskForGoalItems(weekly, request); });
    // Bound to ItemType::WEEKLY, so other items taken in a level don't reach this counter.
    LevelHooks::collectedItems.Fill(
        "weeklyChallenge", {ItemType::WEEKLY, [&weekly](Level&, Item&) { weekly.OnItemCollected(); }});
    LevelHooks::levelAnalytics.Fill("weeklyChallenge", weekly, &Manager::AddLevelAnalytics);
    GameScreenHooks::counters.Fill(
        "weeklyChallenge", EventItemCounter::Maker<WeeklyItemGameCounter>("WeeklyItemGameCounter"));
    LevelCompleteHooks::counters.Fill("weeklyChallenge", [&weekly](const Level&, GenericLevelCompleteCounter& counter) {
        // Under the portrait of the challenge's goal item.
        return counter.ShowIfEarned(weekly.GoalItemPicture(), weekly.levelItemsCollected);
    });
    LostItemsHooks::items.Fill("weeklyChallenge", [&weekly] { return ItemsAtStake(weekly); });
    // Before the manager is initialized the reward counts as available, since it can't yet be
    // known whether a challenge is active. Afterwards an active challenge is required.
    EconomyHooks::rewardHandlers.Fill("weeklyChallenge",
        {.kinds = {Reward::Type::DOUBLE_WEEKLY},
            .isAvailable = [&weekly] { return !weekly.initialized() || weekly.IsChallengeActive(); },
            .grant = [&weekly](const Reward& reward) { weekly.GiveDoubleItemsReward(reward.amount); }});
}

// May return null when the panel has no such widget, so callers test it before use.
WeeklyChallengeHomePanel* WidgetOf(HomePanel& panel)
{
    return panel.GetWidget<WeeklyChallengeHomePanel>("weeklyChallenge");
}

// The callback refreshes the panel and holds it by reference, so the panel must still exist when
// it is called.
void ShowPopup(HomePanel& panel, std::string_view popup)
{
    PopupManager::instance().Show(popup, {&panel, [&panel](bool, const Params&) { panel.Refresh(); }});
}

// Returns whether a popup was due, not whether a window opened: if the widget is already showing
// its FTUE, nothing more opens and the answer is still true. An FTUE about to show takes the place
// of the tiers popup.
bool OpenIfDue(Manager& weekly, HomePanel& panel)
{
    if (!weekly.HandlePopup())
        return false;
    WeeklyChallengeHomePanel* widget = WidgetOf(panel);
    if (widget && widget->isGoingToShowFTUE())
        widget->ShowFTUE();
    else if (!WeeklyChallengeHomePanel::isShowingFTUE())
        ShowPopup(panel, "weeklyChallengeTiers");
    return true;
}

void MeetDeepLink(Manager& weekly, HomePanel& panel)
{
    if (!weekly.IsFeatureActive())
        return;
    // The result is ignored because the link opens a window whether or not a popup was due.
    weekly.HandlePopup();
    const ProfileWeeklyChallenge& saved = Manager::entry();
    // The first popup is for a player without any progress. Tier 0 with 3 items, or tier 2 with
    // none, leads to the tiers popup.
    ShowPopup(
        panel, saved.currentTier < 1 && saved.tierItemsCollected < 1 ? "weeklyChallenge" : "weeklyChallengeTiers");
}

void InstallHomeSide(Manager& weekly)
{
    HomeHooks::widgets.Fill("weeklyChallenge", {"WeeklyChallengeHomePanel"});
    HomeHooks::introAnimations.Fill("weeklyChallenge", [](HomePanel& panel) -> std::optional<AnimationItem> {
        WeeklyChallengeHomePanel* widget = WidgetOf(panel);
        // Without the widget there is nothing to animate, and the empty result leaves this step
        // out.
        if (!widget)
            return std::nullopt;
        // Both functions keep the bare pointer, so the widget must outlive the animation.
        return AnimationItem{
            .OnStart = [widget] { widget->Animate(); }, .IsAnimating = [widget] { return widget->animating(); }};
    });
    HomeHooks::pendingPopups.Fill("weeklyChallenge", [&weekly](HomePanel&) { return weekly.IsGoingToShowPopup(); });
    // Has a name of its own beside the entry above, so a link counts as pending even when no popup
    // is due. The feature test matches the one in MeetDeepLink, which would otherwise open nothing
    // for a pending request.
    HomeHooks::pendingPopups.Fill("weeklyChallengeRequest", [&weekly](HomePanel& panel) {
        return panel.requests().Get<std::string>("show") == SEASONAL_LINK && weekly.IsFeatureActive();
    });
    HomeHooks::autoPopups.Fill("weeklyChallenge", [&weekly](HomePanel& panel) { return OpenIfDue(weekly, panel); });
    HomeHooks::showRequests.Fill(
        "weeklyChallenge", {SEASONAL_LINK, [&weekly](HomePanel& panel) { MeetDeepLink(weekly, panel); }});
    // The same test blocks input and the bar, so both are held back together for as long as the
    // FTUE shows.
    HomeHooks::inputBlockers.Fill("weeklyChallenge", &WeeklyChallengeHomePanel::isShowingFTUE);
    HomeHooks::barBlockers.Fill("weeklyChallenge", &WeeklyChallengeHomePanel::isShowingFTUE);
}

/// The next challenge's start, which comes with the end of the current one, and the last call of a challenge with
/// tiers still to fill.
std::vector<PlannedNotification> PlanNotifications(const Manager& weekly)
{
    // The plan needs the challenge list and the clock's time; without either it stays empty.
    if (!weekly.initialized() || !weekly.IsFeatureActive() || !Clock::isReady() || weekly.challenges().empty())
        return {};
    const DateTime now = Clock::utcNow();
    // Stays empty when no challenge is active, so that the plan has no end to warn about. The
    // start is still passed.
    std::optional<DateTime> end;
    if (weekly.IsChallengeActive())
        end = Manager::entry().endDate;
    // One value of now serves both the plan and the end time, so the two can't disagree if a
    // challenge changes over between two readings.
    return PlanWindows({LocalNotificationId::WeeklyChallengeStarted, LocalNotificationId::WeeklyChallengeAboutToEnd},
        now, weekly.CalcAndGetEndTime(now), end);
}

} // namespace

void InstallWeeklyChallenge(Scene& scene)
{
    // Component types are registered before the hooks are filled, because some hooks refer to them
    // by name, such as "WeeklyChallengeHomePanel".
    Components::Register<WeeklyItemGameCounter, WeeklyChallengeProgress, WeeklyChallengeHomePanel>();
    Components::Register<WeeklyChallengeTiersPopup, WeeklyChallengeTierElement, WeeklyChallengePopup>();
    Components::Register<TutorialWeekly, WeeklyDoubleItemsTimer>();
    Manager& weekly = scene.AddManager<Manager>();
    InstallLevelSide(weekly);
    InstallHomeSide(weekly);
    // The plan is a function rather than a ready list, so it's worked out from the state at the
    // time it is asked for.
    NotificationHooks::sources.Fill("weeklyChallenge", {.plan = [&weekly] { return PlanNotifications(weekly); }});
}

} // namespace rummage
