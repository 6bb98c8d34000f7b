/*
 * Turns a saved chest into an overlay on the home tab. ShowPending reads the table id and the tier
 * from the album's profile entry, brings the home panel forward and gives the rolled rewards to
 * the overlay. The id stays in the profile until the claimedWith callback clears it and saves, so
 * showing the overlay does not by itself use up the chest.
 */
#include "features/album/DuplicatesChest.h"

#include "economy/rewards/RewardManager.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"
#include "engine/values/Format.h"
#include "features/album/CollectionManager.h"
#include "features/album/overlays/CollectiblesDuplicatesChestRewardOverlay.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCollection.h"

namespace rummage::DuplicatesChest {
namespace {

PerRun<Ref<CollectiblesDuplicatesChestRewardOverlay>> showing;

} // namespace

bool isPending()
{
    return CollectionManager::instance().HasUnclaimedDuplicateShopReward();
}

bool isShowing()
{
    return *showing && (*showing)->IsShowing();
}

void ShowPending()
{
    // Asking again while the overlay plays does nothing, so callers need not keep track.
    if (!isPending() || isShowing() || !MainScreen::IsAlive() || !HomePanel::IsAlive())
        return;
    const ProfileCollection& saved = CollectionManager::entry();
    // A copy, so that clearing the profile's field on the claim leaves this string alone.
    const std::string id = saved.unclaimedDuplicateShopeReward;
    // Tier 2 gives "diamondCollectibles2".
    const std::string source = Format("diamondCollectibles{0}", saved.unclaimedDuplicateShopeRewardTier);
    MainScreen::instance().SetPanel(MainScreen::PanelType::HOME);
    HomePanel& panel = HomePanel::instance();
    const auto overlay = Templates::Instantiate<CollectiblesDuplicatesChestRewardOverlay>(
        CollectiblesDuplicatesChestRewardOverlay::TEMPLATE, panel.overlayParent());
    overlay->Init();
    overlay->SetRewardTier(saved.unclaimedDuplicateShopeRewardTier);
    *showing = overlay;
    overlay->Animate(RewardManager::instance().GetRewards(id, true),
        {.rewardName = source,
            .endCallback = {overlay.get(),
                [overlay = overlay.get(), &panel](const std::string& name) {
                    overlay->object().Destroy();
                    panel.OnClaimRewardsEnded(name);
                }},
            .executeCBBeforeFeedback = true,
            .claimedWith = {overlay.get(), [] {
                                // Clearing and saving go together; a cleared id that was not saved
                                // would come back with the next load.
                                CollectionManager::entry().unclaimedDuplicateShopeReward.clear();
                                Profile::Save();
                            }}});
}

} // namespace rummage::DuplicatesChest
