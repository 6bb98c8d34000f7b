/*
 * Connects the shuffle to the game's hook tables, so that home, level, economy, store and
 * notification code reach it without knowing its classes. The manager is created first, and the
 * hooks then hold references to it, so it must live as long as they can be called. Most hooks ask
 * for the manager's state at the time of the call and keep no copy.
 */
#include "features/album/shuffle/CardsShuffleFeature.h"

#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "economy/EconomyHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/album/shuffle/CardsShuffleButton.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/album/shuffle/CardsShuffleQuitPopup.h"
#include "features/album/shuffle/CardsShuffleScreen.h"
#include "features/album/shuffle/CardsShuffleStartPopup.h"
#include "features/album/shuffle/CardsShuffleTutorialOverlay.h"
#include "home/HomeHooks.h"
#include "home/notifications/NotificationHooks.h"
#include "level/LevelHooks.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "store/StoreHooks.h"

namespace rummage {
namespace {

using Manager = CardsShuffleManager;

void InstallHomeSide(Manager& shuffle)
{
    HomeHooks::buttons.Fill("cardsShuffle", {"CardsShuffleButton", PLACEMENT::RIGHT, "CARDS_SHUFFLE"});
    // The screen name is asked for at each move because it contains the running event's id, which
    // changes from one event to the next.
    HomeHooks::screenMoves.Fill("cardsShuffle",
        {.currentScreen = [&shuffle] { return shuffle.GetCurrentScreenName(); },
            .beforeOpening = [&shuffle] { return shuffle.status() != CardsShuffleStatus::OFFLINE; }});
    HomeHooks::pendingPopups.Fill(
        "cardsShuffleStart", shuffle, [](const Manager& manager, HomePanel&) { return manager.IsGoingToShowPopup(); });
    HomeHooks::autoPopups.Fill("cardsShuffleStart", shuffle, [](Manager& manager, HomePanel& panel) {
        // Open would go to the event's screen when no start popup is due, so this test must come
        // first. It changes nothing; the popup is recorded as shown inside Open.
        if (!manager.IsGoingToShowPopup())
            return false;
        CardsShuffleButton::Open(panel);
        return true;
    });
}

/// The earliest start of the schedule still ahead, and the last call of the event while a run is or will be open.
std::vector<PlannedNotification> PlanNotifications(const Manager& shuffle)
{
    using enum CardsShuffleStatus;
    // Without a loaded, unlocked and online feature nothing is planned.
    if (!shuffle.initialized() || !shuffle.isUnlocked() || !shuffle.isOnline())
        return {};
    const DateTime now = Clock::utcNow();
    // Stays empty outside ACTIVE and COOLDOWN, because the saved end time then belongs to no open
    // event.
    std::optional<DateTime> end;
    if (shuffle.status() == ACTIVE || shuffle.status() == COOLDOWN)
        end = Manager::entry().endTime;
    return PlanWindows({LocalNotificationId::CardsShuffleStarted, LocalNotificationId::CardsShuffleAboutToEnd}, now,
        EarliestStart(shuffle.eventsTimeSchedule(), &CardsShuffleSchedule::startTime, now), end);
}

} // namespace

void InstallCardsShuffle(Scene& scene)
{
    Components::Register<CardsShuffleScreen, CardsShuffleButton, CardsShuffleStartPopup, CardsShuffleQuitPopup,
        CardsShuffleTutorialOverlay>();
    auto& manager = scene.AddManager<Manager>();
    LevelHooks::unlocks.Fill("cardsShuffle", manager, &Manager::TryToUnlock);
    EconomyHooks::coinsNotYetShown.Fill("cardsShuffle", manager, &Manager::coinsNotYetShown);
    EconomyHooks::coinsShown.Fill(manager, &Manager::OnCoinsShown);
    InstallHomeSide(manager);
    NotificationHooks::sources.Fill("cardsShuffle", {.plan = [&manager] { return PlanNotifications(manager); }});
    StoreHooks::carouselScreens.Fill("cardsShuffle", [] {
        // Aliveness is tested before `instance()` is used, since this hook can be asked while
        // there is no screen manager.
        return ScreenManager::IsAlive()
            && dynamic_cast<CardsShuffleScreen*>(ScreenManager::instance().GetCurrentScreen());
    });
}

} // namespace rummage
