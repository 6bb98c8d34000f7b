/*
 * Connects the two video offers to the home screen through named hooks. The free gift gets a
 * button, a tab badge and a notification, all answered by StoreRVManager; the booster package gets
 * a manager and an automatic popup.
 */
#include "features/videos/VideosFeature.h"

#include "ads/StoreRVManager.h"
#include "app/windows/PopupManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/videos/BoostPackageOfferManager.h"
#include "features/videos/BoostPackageOfferPopup.h"
#include "features/videos/StoreRVButton.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "home/notifications/NotificationHooks.h"

namespace rummage {
namespace {

bool OpenOfferIfDue(BoostPackageOfferManager& offer)
{
    // HandleOffer saves the offer as made at this level, so the popup must be shown whenever it
    // answers true.
    if (!offer.HandleOffer())
        return false;
    PopupManager::instance().Show("boostPackageOffer");
    return true;
}

std::string StoreTabBadge()
{
    return StoreRVManager::isStoreBannerUnlocked() && StoreRVManager::CanStartStoreRV() ? "!" : "";
}

/// When the next gift can be had, for a player who can see the store's card.
std::vector<PlannedNotification> PlanGiftReady()
{
    // Nothing is planned when the gift is already there, as no moment is left to wait for.
    if (!StoreRVManager::isStoreBannerUnlocked() || StoreRVManager::IsCooldownFinished())
        return {};
    return {{LocalNotificationId::RVReady, StoreRVManager::timeLeftToNextVideo()}};
}

void MoveAndScrollToStoreRV(HomePanel& panel, LocalNotificationId)
{
    // Checked again on opening, since the gift may have been taken after the notification was
    // planned; the player then stays on the current panel.
    if (!StoreRVManager::isStoreBannerUnlocked() || !StoreRVManager::IsCooldownFinished())
        return;
    StoreRVManager::OnStoreCardRequested.Raise();
    panel.mainScreen().SetPanel(MainScreen::PanelType::STORE);
}

} // namespace

void InstallVideos(Scene& scene)
{
    Components::Register<BoostPackageOfferPopup, StoreRVButton>();

    HomeHooks::buttons.Fill("storeRV", {"StoreRVButton", PLACEMENT::RIGHT, "STORE_RV"});
    HomeHooks::tabBadges.Fill("storeRV", StoreTabBadge);
    NotificationHooks::sources.Fill("storeRV",
        {.plan = PlanGiftReady,
            .opens = {LocalNotificationId::RVReady},
            .open = MoveAndScrollToStoreRV,
            .needsClock = true});

    auto& offer = scene.AddManager<BoostPackageOfferManager>();
    // The pending check only asks and records nothing, so it can be repeated freely. The automatic
    // one below uses up the offer and opens the popup.
    HomeHooks::pendingPopups.Fill("boostPackageOffer", offer, &BoostPackageOfferManager::IsGoingToShowPopup);
    HomeHooks::autoPopups.Fill("boostPackageOffer", offer, OpenOfferIfDue);
}

} // namespace rummage
