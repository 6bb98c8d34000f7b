/*
 * Three paths lead to TryToShowPackRewardOverlay: the intro step, the auto popup step and the
 * suitcase event, and each asks IsDue just before calling it. From there a pack opens either
 * directly or once the start popup has closed. The reward screen reports back through its static
 * OnClaimed, and the claim follows half a play button feedback later. Both event subscriptions
 * last from OnEnable to OnDisable.
 */
#include "home/itempacks/HomeItemPacks.h"

#include "app/windows/PopupManager.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/itempacks/ItemPacksRewardScreen.h"
#include "home/itempacks/ItemPacksStartPopup.h"
#include "home/itempacks/ItemsPackCardElement.h"
#include "home/itempacks/ItemsPackCommingSoonCardElement.h"
#include "home/itempacks/ItemsPacksScreen.h"
#include "home/play/HomePanelLevelCounter.h"
#include "home/play/PlayButtonElement.h"
#include "level/packs/PacksManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfilePacks.h"

namespace rummage {

HomeItemPacks& HomeItemPacks::Of(const HomePanel& panel)
{
    return *panel.object().Get<HomeItemPacks>();
}

HomePanel& HomeItemPacks::panel() const
{
    return *object().Get<HomePanel>();
}

void HomeItemPacks::OnEnable()
{
    ItemPacksRewardScreen::OnClaimed.Subscribe(m_enabled, [this] { OnItemsPackClaimed(); });
    HomePanelLevelCounter::OnItemPacksSuitcaseChanged.Subscribe(m_enabled, [this] { OnItemPacksSuitcaseChanged(); });
}

void HomeItemPacks::OnDisable()
{
    m_enabled.EndLife();
}

bool HomeItemPacks::IsDue() const
{
    // A screen on its way out still counts as showing, so nothing is due again until it is hidden.
    return PacksManager::instance().IsGoingToShowRewardOverlay()
        && !(m_packRewardPanel && m_packRewardPanel->isShowing());
}

bool HomeItemPacks::isShowing() const
{
    return (m_packRewardPanel && m_packRewardPanel->isShowing())
        || PopupManager::instance().currentPopupName() == ItemPacksStartPopup::NAME;
}

void HomeItemPacks::TryToShowPackRewardOverlay()
{
    const int itemPacksLevel = Profile::instance().packs().level + 1;
    const int savedLevel = Profile::instance().progress().savedLevel;
    // The popup needs both the next level past the start level and packs().level equal to it. Were
    // the start level 10, a savedLevel of 12 with packs().level 10 fails both tests (10 >= 13, 11
    // != 11), so the popup comes first; a savedLevel of 9 gives 10 >= 10 and the pack opens at
    // once.
    if (PacksManager::ITEM_PACKS_START_LEVEL >= savedLevel + 1
        || itemPacksLevel != PacksManager::ITEM_PACKS_START_LEVEL + 1)
        return ShowPackRewardOverlay();
    // A repeated call while the popup is up does nothing.
    if (PopupManager::instance().currentPopupName() != ItemPacksStartPopup::NAME)
        PopupManager::instance().Show(ItemPacksStartPopup::NAME, {this, &HomeItemPacks::OnStartPopupClosed});
}

void HomeItemPacks::OnStartPopupClosed(bool, const Params&)
{
    Profile::instance().packs().firstOpenPackLevel = Profile::instance().packs().level + 1;
    Profile::Save();
    ShowPackRewardOverlay();
}

void HomeItemPacks::ShowPackRewardOverlay()
{
    // A finished screen is only deactivated, so the old one is destroyed here before another is
    // made, even when no pack is left to open.
    if (m_packRewardPanel)
        m_packRewardPanel->object().Destroy();
    const PackProperties* pack = PacksManager::instance().GetLastUnclaimedPack();
    if (!pack)
        return;
    m_packRewardPanel
        = Templates::Instantiate<ItemPacksRewardScreen>(ItemPacksRewardScreen::REWARD_OVERLAY, panel().overlayParent());
    m_packRewardPanel->Init();
    m_packRewardPanel->Show(*pack);
}

void HomeItemPacks::OnItemsPackClaimed()
{
    PlayButtonElement& playButton = panel().playButton();
    playButton.PlayRewardFeedback(true);
    After(playButton.rewardFeedbackLength() / 2, [this] {
        PacksManager::instance().PresentAllUnpresentedPacks();
        PacksManager::instance().ClaimAllUnclaimedPacks();
        panel().Refresh();
    });
}

void HomeItemPacks::OnItemPacksSuitcaseChanged()
{
    if (!IsDue())
        return;
    // Asked again, since the intro may have opened the pack in the meantime.
    After(SUITCASE_CHANGE_DELAY, [this] {
        if (IsDue())
            TryToShowPackRewardOverlay();
    });
}

void InstallHomeItemPacks()
{
    Components::Register<HomeItemPacks, ItemPacksRewardScreen, ItemPacksStartPopup, ItemsPacksScreen,
        ItemsPackCardElement, ItemsPackCommingSoonCardElement>();
    HomeHooks::introAnimations.Fill("itemPacks", [](HomePanel& panel) -> std::optional<AnimationItem> {
        HomeItemPacks& packs = HomeItemPacks::Of(panel);
        // IsDue is asked when the step starts, not when the item is built, so a pack opened in
        // between is not opened again. The captured reference needs the component to outlive the
        // item.
        const auto start = [&packs] {
            if (packs.IsDue())
                packs.TryToShowPackRewardOverlay();
        };
        return AnimationItem{start, [&packs] { return packs.isShowing(); }};
    });
    HomeHooks::autoPopups.Fill("itemPacks", [](HomePanel& panel) -> StepAnswer {
        HomeItemPacks& packs = HomeItemPacks::Of(panel);
        if (!packs.IsDue())
            return false;
        packs.TryToShowPackRewardOverlay();
        return true;
    });
}

} // namespace rummage
