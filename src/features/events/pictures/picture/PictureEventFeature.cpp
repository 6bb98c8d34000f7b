/*
 * Wires the picture event into the hooks of levels, the home screen and notifications, while the
 * rules and the saved state stay in the manager. InstallPictureEvent registers the component
 * types, adds the manager and then fills the hooks, whose callbacks hold a reference to that
 * manager, so it has to outlive them. In a level the callbacks deal items, count what is collected
 * and pass the counts on to the results and the lost items. At home they test whether something is
 * due, then open the start popup, the screen, a tutorial or what an ended picture left.
 */
#include "features/events/pictures/picture/PictureEventFeature.h"

#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "economy/counters/IWalletScreen.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/overlays/RewardOverlay.h"
#include "engine/core/Assets.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "features/events/pictures/RevealEventNotifications.h"
#include "features/events/pictures/picture/NewPictureEventPositionTutorialElement.h"
#include "features/events/pictures/picture/PictureEventButton.h"
#include "features/events/pictures/picture/PictureEventCompletedOverlay.h"
#include "features/events/pictures/picture/PictureEventCounter.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "features/events/pictures/picture/PictureEventScreen.h"
#include "features/events/pictures/picture/PictureEventStartPopup.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/BoardHooks.h"
#include "level/items/Item.h"
#include "profile/Profile.h"
#include "profile/core/ProfileHomeButtons.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

using Manager = PictureEventManager;

/// The show request of a link that opens the picture.
constexpr std::string_view DEEP_LINK = "renovate";

// Each listed id makes one request with a count of 1, so an id listed twice is asked for twice:
// {a, a, b} makes three requests.
void AskForItems(Manager& pictures, BoardItemRequest& request)
{
    for (const std::string& id : pictures.ItemsForNextBoard())
        request.Add(id, 1);
}

// The callbacks read the counts when a level's outcome is known, not when they are installed, so
// ResetLevelCounts must not run between a win and that reading.
std::vector<Earning> CurrencyEarnings(Manager& pictures)
{
    std::vector<Earning> earnings;
    constexpr std::string_view KEYS[] = {"PictureEventCurrency1", "PictureEventCurrency2", "PictureEventCurrency3"};
    for (size_t currency = 0; currency < std::size(KEYS); ++currency) {
        // The index is captured by value because the loop variable is gone when the callback runs.
        // The manager is captured by reference, so the callback sees the counts of that moment.
        earnings.push_back({KEYS[currency], [&pictures, currency](const LevelOutcome& outcome) {
                                return outcome.WasWonWith("pictureEvent") ? pictures.collectCounts()[currency] : 0;
                            }});
    }
    return earnings;
}

// The result tells whether the counter was used. It is false when nothing was collected, and also
// when the picture is not loaded, since the icon comes from the picture's file.
bool ShowLevelItems(const Manager& pictures, GenericLevelCompleteCounter& counter)
{
    const int collected = pictures.collectedInLevel();
    if (collected < 1 || !pictures.isCurrentEventLoad())
        return false;
    counter.Show(pictures.properties()->currentGameplayIcon, collected);
    return true;
}

// The amount adds up the three currencies, so counts of 2, 0 and 3 put 5 items at stake. Once
// CanCollectItems fails nothing is at stake, even if the attempt still holds counts.
std::optional<LostItem> ItemsAtStake(const Manager& pictures)
{
    const int collected = pictures.collectedInLevel();
    if (!pictures.CanCollectItems() || collected < 1)
        return std::nullopt;
    return LostItem{.type = LostItemsType::PICTURE_EVENT_ITEMS,
        .picture = pictures.properties()->currentGameplayIcon,
        .amount = collected};
}

// The counts of an attempt are zeroed through counterResets, grow through collectedItems, and are
// read by the earnings, the completion counter and the lost items. These readers share one set of
// counts in the manager, so a change to when it is zeroed touches all of them.
void InstallLevelSide(Manager& pictures)
{
    LevelHooks::unlocks.Fill("pictureEvent", pictures, &Manager::TryToUnlock);
    LevelHooks::counterResets.Fill("pictureEvent", pictures, &Manager::ResetLevelCounts);
    LevelHooks::collectedItems.Fill("pictureEvent",
        {ItemType::PICTURE_ITEMS, [&pictures](Level&, Item& item) { pictures.OnItemCollect(item.id()); }});
    BoardHooks::itemProviders.Fill(
        "pictureEvent", [&pictures](BoardItemRequest& request) { AskForItems(pictures, request); });
    GameScreenHooks::counters.Fill("pictureEvent", EventItemCounter::Maker<PictureEventCounter>("PictureEventCounter"));
    GameScreenHooks::startedFeatures.Fill("pictureEvent", [&pictures](Level&) { return pictures.CanCollectItems(); });
    GameScreenHooks::earnings.Fill("pictureEvent", CurrencyEarnings(pictures));
    LevelCompleteHooks::counters.Fill("pictureEvent",
        [&pictures](const Level&, GenericLevelCompleteCounter& counter) { return ShowLevelItems(pictures, counter); });
    LostItemsHooks::items.Fill("pictureEvent", [&pictures] { return ItemsAtStake(pictures); });
}

/// An ended picture's frame, after the rest of what it left, which flies to the wallet once the frame has been seen.
void ShowAvatarFrameRewardOverlay(HomePanel& panel, const Reward& frame, const std::vector<Reward>& others)
{
    panel.ShowAvatarFrameRewardOverlay(frame, "remainingPictureRewards", "pictureEvent",
        {&panel, [others](const std::string&) {
             // The rewards join the list before the wallet is asked to play its sequence, so that
             // the sequence can find them. Without a main wallet screen they are still added, and
             // nothing is forced.
             FeedbackManager::instance().AddToFeedbackList(others);
             if (IWalletScreen* screen = LivesCoinsCounterBridge::mainScreen())
                 screen->TryToForceFeedbackSequence();
         }});
}

/// What an ended picture left: granted in one save with its record, and only shown, its frame last on its own.
StepAnswer GiveRemainingRewards(Manager& pictures, HomePanel& panel)
{
    if (!pictures.IsGoingToGiveRemainingRewards())
        return false;
    // The picture that left them names them, when it is one that the game still knows.
    const int picture = pictures.remainingEventId() + 1;
    // The saved id counts from 0 and the picture files from 1, so a saved 2 looks for picture 3
    // and takes the title pictureEvent03RewardPopupTitle. Without such a file the subtitle stays
    // empty.
    const std::string subtitle
        = Assets::Exists(PictureEventManager::NumberedPath(PictureEventManager::EVENT_PATH, picture))
        ? StringManager::GetString(fmt::format("pictureEvent{:02}RewardPopupTitle", picture))
        : std::string();
    // Claiming forgets the saved list, so this returned copy is what the overlays below have to
    // work with.
    std::vector<Reward> rewards = pictures.ClaimRemainingRewards();
    const auto frame = std::ranges::find(rewards, Reward::Type::AVATAR_FRAME, &Reward::type);
    // The frame is copied out first, because erasing from the vector invalidates the iterator that
    // points to it.
    const std::optional<Reward> won = frame == rewards.end() ? std::nullopt : std::optional(*frame);
    std::erase_if(rewards, [](const Reward& reward) { return reward.type == Reward::Type::AVATAR_FRAME; });
    RewardOverlay::Options options{.rewardName = "remainingPictureRewards",
        .titleText = StringManager::GetString("pictureEventRemainingRewardsTitle"),
        .onlyVisual = true,
        .subtitleText = subtitle};
    if (won) {
        // The frame's overlay comes before the flight of the others, which it starts.
        options.showFeedback = false;
        options.executeCBBeforeFeedback = true;
        // The callback takes its own copies of the frame and the other rewards, since it runs
        // after this method has returned and the list itself is moved into the overlay below.
        options.endCallback = {&panel, [&panel, frame = *won, others = rewards](const std::string&) {
                                   ShowAvatarFrameRewardOverlay(panel, frame, others);
                               }};
    }
    panel.PlayRewardOverlay(RewardOverlay::GENERIC, std::move(rewards), std::move(options));
    return true;
}

// HandleDeepLinkPopup succeeds in two cases that exclude each other: an unlocked player whose
// running event has had its start popup seen, or a player without the unlock while a window holds.
// That is why isUnlocked is enough to choose between the screen and the information popup.
// Otherwise the link does nothing here.
void MeetDeepLink(Manager& pictures, HomePanel& panel)
{
    if (!pictures.HandleDeepLinkPopup())
        return;
    if (pictures.isUnlocked()) {
        PictureEventButton::Open(panel, "forcePopup");
        return;
    }
    // The popup's answer is ignored: closing it refreshes the panel either way, as
    // HandleDeepLinkPopup may have changed the remembered picture.
    PopupManager::instance().Show(
        "pictureEventStart", {&panel, [&panel](bool, const Params&) { panel.Refresh(); }}, {{"isInfo", true}});
}

/// Once a player: where the button stands. A player who cannot be shown it skips ahead in this pass.
StepAnswer ShowPositionTutorial(const Manager& pictures, HomePanel& panel)
{
    // This is a reference into the profile, so setting it below changes the record that
    // Profile::Save then writes.
    bool& shown = Profile::instance().homeButtons().isNewPictureEventPositionTutorialShown;
    if (shown)
        return false;
    // The flag is saved before the button is looked up, so a pass that finds no visible button
    // counts as the one showing too.
    shown = true;
    Profile::Save();
    PictureEventButton* button = panel.GetButton<PictureEventButton>("pictureEvent");
    if (!pictures.isUnlocked() || !button || !button->isVisible())
        return StepAnswer::SKIPS_TO_NICKNAME;
    Templates::Instantiate<NewPictureEventPositionTutorialElement>(
        NewPictureEventPositionTutorialElement::TEMPLATE, panel.overlayParent())
        ->Show(*button);
    return true;
}

// Where a key has both, the pendingPopups entry just tests and the entry in unskippablePopups or
// autoPopups acts. Both ask the same condition of the manager; change them together, or they will
// disagree on whether something is due.
void InstallHomeSide(Manager& pictures)
{
    HomeHooks::unskippablePopups.Fill("pictureEventTutorial", pictures, ShowPositionTutorial);
    HomeHooks::buttons.Fill("pictureEvent", {"PictureEventButton", PLACEMENT::BOTTOM, "PICTURE_EVENT"});
    HomeHooks::screenMoves.Fill("pictureEvent", {.screen = "pictureEventScreen"});
    HomeHooks::unskippablePopups.Fill("pictureEventRemainingRewards", pictures, GiveRemainingRewards);
    HomeHooks::pendingPopups.Fill("pictureEventRemainingRewards", pictures,
        [](const Manager& manager, HomePanel&) { return manager.IsGoingToGiveRemainingRewards(); });
    HomeHooks::pendingPopups.Fill("pictureEventStart", pictures,
        [](const Manager& manager, HomePanel&) { return manager.IsGoingToShowStartPopup(); });
    HomeHooks::pendingPopups.Fill(
        "pictureEvent", pictures, [](const Manager& manager, HomePanel&) { return manager.IsGoingToMoveToScreen(); });
    // The test leaves the start popup's flag alone. HandleStartPopup sets it, so opening the
    // button here does not by itself mark the popup as seen.
    HomeHooks::autoPopups.Fill("pictureEventStart", pictures, [](const Manager& manager, HomePanel& panel) {
        if (!manager.IsGoingToShowStartPopup())
            return false;
        PictureEventButton::Open(panel, "forcePopup");
        return true;
    });
    HomeHooks::autoPopups.Fill("pictureEvent", pictures, [](const Manager& manager, HomePanel& panel) {
        if (!manager.IsGoingToMoveToScreen())
            return false;
        PictureEventButton::Open(panel, "forcePopup");
        return true;
    });
    // Unlike its neighbours this callback takes the manager without const, because testing for the
    // link can load the picture of the current window.
    HomeHooks::pendingPopups.Fill("pictureEventRequest", pictures, [](Manager& manager, HomePanel& panel) {
        // The request is compared first, so a home visit without this link does not load a
        // picture.
        return panel.requests().Get<std::string>("show") == DEEP_LINK && manager.IsGoingToShowDeepLinkPopup();
    });
    HomeHooks::showRequests.Fill(
        "pictureEvent", {DEEP_LINK, [&pictures](HomePanel& panel) { MeetDeepLink(pictures, panel); }});
}

} // namespace

// InstallPictureEvent runs this before it fills the hooks, so the types are known by the time a
// hook builds a template with one of them, as ShowPositionTutorial does.
void RegisterPictureEventComponents()
{
    Components::Register<PictureEventCounter, PictureEventButton, PictureEventStartPopup>();
    Components::Register<PictureEventScreen, PictureEventCompletedOverlay, NewPictureEventPositionTutorialElement>();
}

void InstallPictureEvent(Scene& scene)
{
    RegisterPictureEventComponents();
    Manager& pictures = scene.AddManager<Manager>();
    InstallLevelSide(pictures);
    InstallHomeSide(pictures);
    // The plan is worked out when it is asked for, so it reflects the manager's state at that
    // moment and not at installation.
    NotificationHooks::sources.Fill("pictureEvent", {.plan = [&pictures] {
        return PlanRevealEvent(
            pictures, {LocalNotificationId::PictureEventStarted, LocalNotificationId::PictureEventAboutToEnd});
    }});
}

} // namespace rummage
