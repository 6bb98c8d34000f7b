/*
 * Fills the home screen's hooks with the album's steps. Each popup step first asks the manager
 * whether it is due and answers false when it is not; otherwise it opens its overlay or popup over
 * the home tab. The steps keep no state of their own: the queue, the collected sets and the tier
 * live in the player's entry, and a step stops being due once its claim has changed them. The tab,
 * its badge and the tutorial hand are answered from the same entry.
 */
#include "features/album/AlbumHome.h"

#include "analytics/AnalyticsManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "economy/rewards/ClaimedRewards.h"
#include "economy/rewards/RewardManager.h"
#include "engine/templates/Templates.h"
#include "features/album/CollectionManager.h"
#include "features/album/DuplicatesChest.h"
#include "features/album/overlays/CollectiblesCardPackRewardOverlay.h"
#include "features/album/overlays/CollectiblesSetCompleteOverlay.h"
#include "features/album/overlays/CollectiblesWildCardRewardOverlay.h"
#include "features/album/panel/CollectiblesPanel.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "profile/album/ProfileCollection.h"

namespace rummage {
namespace {

using PanelType = MainScreen::PanelType;

// Looked up on each call, and null while the main screen is not alive or its panel there is of
// another type, so callers check before use.
CollectiblesPanel* Tab()
{
    return MainScreen::IsAlive()
        ? dynamic_cast<CollectiblesPanel*>(MainScreen::instance().GetPanel(PanelType::COLLECTIBLES))
        : nullptr;
}

Ref<CollectiblesRewardOverlay> MakeOverlay(Object& parent, Reward::Type type)
{
    if (type >= Reward::Type::CARD_PACK_X2)
        return CollectiblesCardPackRewardOverlay::Create(parent).get();
    return CollectiblesWildCardRewardOverlay::Create(parent).get();
}

/// The oldest pack or wild card of the queue, opened over the home tab; it leaves the queue with its claim.
StepAnswer OpenNextPack(CollectionManager& album, HomePanel& panel)
{
    // This also guarantees a queue that is not empty, which the unchecked dereference below needs.
    if (!album.HandlePacksReward())
        return false;
    // A copy, since the claim erases the front entry of the queue while the overlay is still open.
    const PendingAlbumReward pending = *album.GetUnclaimedRewardPack();
    const bool isWild = pending.type < Reward::Type::CARD_PACK_X2;
    const Ref<CollectiblesRewardOverlay> overlay = MakeOverlay(panel.overlayParent(), pending.type);
    // The overlay destroys itself when it ends. After a wild card the home panel is refreshed as
    // well; after a pack it is not.
    overlay->Init(pending.type, pending.source, {overlay.get(), [overlay = overlay.get(), &panel, isWild] {
                                                     overlay->object().Destroy();
                                                     if (isWild)
                                                         panel.Refresh();
                                                 }});
    overlay->TakeFromQueue();
    overlay->AnimateIn(true);
    AnalyticsManager::ReportEvent(
        "rewardReceived", ClaimedRewards({Reward(pending.type, 1)}).Parameters().Set("rewardSource", pending.source));
    return true;
}

StepAnswer ShowStartPopup(CollectionManager& album)
{
    if (!album.NeedToShowIntroPopup())
        return false;
    PopupManager::instance().Show("collectiblesStartPopup");
    return true;
}

StepAnswer CelebrateSet(CollectionManager& album, HomePanel& panel)
{
    if (!album.HasCompletedSetsWithUnclaimedReward())
        return false;
    // The check above may answer from the manager's cache, while this list is worked out afresh.
    // The list can therefore be empty, and front() must not be reached then.
    const std::vector<const CardsSet*> sets = album.GetCompletedSetsWithUnclaimedReward();
    if (sets.empty())
        return StepAnswer::ACTED_WITHOUT_LIKE_US_SKIP;
    const auto overlay = CollectiblesSetCompleteOverlay::Create(panel.overlayParent());
    // One set per step: with three sets owing a reward, the first in file order is shown, and the
    // other two stay due for later turns.
    overlay->Animate(*sets.front(), {overlay.get(), [overlay = overlay.get()] { overlay->object().Destroy(); }});
    return true;
}

/// The album's own reward, granted with the step to the next tier in one save.
StepAnswer PayAlbum(CollectionManager& album, HomePanel& panel)
{
    if (!album.HasCompletedCollectionTierWithUnclaimedReward())
        return false;
    // Read before the overlay opens, because tierRewardId() depends on eventTier, which the claim
    // moves on.
    const std::string id = album.tierRewardId();
    panel.PlayRewardOverlay("RewardOverlayCollectiblesChest", RewardManager::instance().GetRewards(id, true),
        {.rewardName = id,
            .endCallback = {&panel, &HomePanel::OnClaimRewardsEnded},
            .titleText = StringManager::GetString("collectiblesCollectionCompleteTitle"),
            .subtitleText = StringManager::GetString("collectiblesCollectionCompleteSubTitle"),
            .claimedWith = {&album, [&album] { album.IncEventTier(); }}});
    return true;
}

std::optional<AnimationItem> OpenBoughtChest(HomePanel&)
{
    // No animation item at all when no bought chest waits, so the intro has nothing to play for
    // it.
    if (!DuplicatesChest::isPending())
        return std::nullopt;
    return AnimationItem{.OnStart = DuplicatesChest::ShowPending, .IsAnimating = DuplicatesChest::isShowing};
}

Ref<Panel> CreateTab(Object& page)
{
    return Templates::Instantiate<CollectiblesPanel>(CollectiblesPanel::TEMPLATE, page).get();
}

std::string NewCardsBadge(CollectionManager& album)
{
    // With 3 new cards the badge reads "3" from another tab and is empty on the album's own tab. A
    // count of 0 also gives the empty text.
    const int count = CollectionManager::entry().newCardsReceived;
    const bool onTab = MainScreen::IsAlive() && MainScreen::instance().currentPanel() == PanelType::COLLECTIBLES;
    return album.isUnlocked() && !onTab && count >= 1 ? std::to_string(count) : "";
}

/// Points at the album's tab once the free pack is in, until the album's tutorial has played there.
std::optional<bool> TutorialHand(CollectionManager& album)
{
    const ProfileCollection& saved = CollectionManager::entry();
    // No value means that the album has no say about the hand yet; true or false is given only
    // once the intro was shown and a queued reward was claimed.
    if (!album.isActive() || !album.isUnlocked() || !saved.introPopupShown || !saved.isFreeCardsReceived)
        return std::nullopt;
    return !saved.isMainTutorialShown;
}

} // namespace

void InstallAlbumHome(CollectionManager& album)
{
    HomeHooks::autoPopups.Fill("collectionPacks", album, OpenNextPack);
    HomeHooks::autoPopups.Fill("collectionIntro", album, ShowStartPopup);
    HomeHooks::autoPopups.Fill("collectionSetComplete", album, CelebrateSet);
    HomeHooks::autoPopups.Fill("collectionTierComplete", album, PayAlbum);
    HomeHooks::introRewards.Fill("duplicateShop", OpenBoughtChest);
    // Uses the manager's cached answer, so asking often does not walk through the whole album
    // again.
    HomeHooks::barBlockers.Fill("collectionSets", album, &CollectionManager::HasCompletedSetsWithUnclaimedReward);
    // The tab is looked up when the scroll happens, as no panel exists yet when the hooks are
    // filled; without one, the call does nothing.
    HomeHooks::tabs.Fill("collectibles", {.create = CreateTab, .onScrolledTo = [](bool isSelected) {
                                              if (CollectiblesPanel* tab = Tab())
                                                  tab->UserScrolledToPanel(isSelected);
                                          }});
    HomeHooks::tabBadges.Fill("newCards", album, NewCardsBadge);
    HomeHooks::collectiblesTutorialHand.Fill(album, TutorialHand);
}

} // namespace rummage
