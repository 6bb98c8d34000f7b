/*
 * Takes a ready chest from the manager, plays its overlay on the home panel and decides what comes
 * next. TryClaim checks the event, claims the chest and passes the rewards on; when the overlay
 * ends, the status and buttons are refreshed and the event popup may follow. Closing that popup
 * refreshes the buttons again if a home panel exists.
 */
#include "features/events/challenges/warmup/WarmUpChallengeClaim.h"

#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "features/sales/offers/endless/CustomEndlessSaleManager.h"
#include "home/HomePanel.h"
#include "profile/events/ProfileChallenges.h"

namespace rummage {
namespace {

using Status = WarmUpChallengeStatus;

constexpr std::string_view OVERLAY = "RewardOverlayWarmUpChallenge";

WarmUpChallengeManager& warmUp()
{
    return WarmUpChallengeManager::instance();
}

/// A completed event may be what a dated sale waits for.
void RefreshLinkedSale()
{
    // Asks for an existing manager, so that without one this step is simply skipped.
    CustomEndlessSaleManager* sale = CustomEndlessSaleManager::existing();
    if (!sale)
        return;
    // The status is refreshed first, since the test below must see whether the sale has become
    // active.
    sale->RefreshStatus(true);
    const CatalogueSale* edition = sale->currentSale();
    if (sale->status() == CustomEndlessSaleStatus::ACTIVE && edition && !edition->relatedToWarmUpChallengeID.empty())
        sale->SetPopupShouldShow();
}

void OnOverlayEnded(HomePanel& panel)
{
    // Must come first: the buttons and the checks below read the status that it updates.
    warmUp().RefreshStatus(false);
    panel.RefreshButtons();
    const bool isLeft = WarmUpChallengeManager::entry().tiersRewarded < WarmUpChallengeManager::NUM_OF_TIERS;
    // A chest that is still ready suppresses the popup, as does having no chests left.
    if (isLeft && warmUp().status() == Status::ACTIVE && !warmUp().atLeastOneChestAvailable())
        WarmUpChallengeClaim::ShowEventPopup();
    RefreshLinkedSale();
}

} // namespace

bool WarmUpChallengeClaim::TryClaim(HomePanel& panel)
{
    const WarmUpChallengeEvent* event = warmUp().currentEvent();
    if (!event || warmUp().status() != Status::ACTIVE || !warmUp().atLeastOneChestAvailable())
        return false;
    // These texts are read before ClaimChest, so the overlay does not depend on what the claim
    // does to the event.
    const std::string parts = event->rewardOverlayContainer;
    const std::string subtitle = StringManager::GetString(event->stringsKey + "WarmUpChallengePopupTitle");
    // Paid and counted before the overlay, which only shows it: a kill can neither lose the chest nor pay it twice.
    std::vector<Reward> rewards = warmUp().ClaimChest();
    panel.PlayRewardOverlay(OVERLAY, std::move(rewards),
        {.rewardName = "holidayWarmUp",
            .endCallback = {&panel, [&panel](std::string) { OnOverlayEnded(panel); }},
            .partsName = parts,
            .onlyVisual = true,
            .subtitleText = subtitle});
    return true;
}

void WarmUpChallengeClaim::ShowEventPopup()
{
    const WarmUpChallengeEvent* event = warmUp().currentEvent();
    if (!event)
        return;
    PopupManager::instance().Show(event->popupName, {&warmUp(), [](bool, const Params&) {
                                                         // Looked up when the popup closes rather than
                                                         // captured, since the panel that was there at
                                                         // opening may be gone.
                                                         if (HomePanel* panel = HomePanel::existing())
                                                             panel->RefreshButtons();
                                                     }});
}

} // namespace rummage
