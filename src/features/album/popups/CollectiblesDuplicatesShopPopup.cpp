/*
 * Sells up to three chests, each slot tied by its number to a product of the catalogue. OnInit
 * wires the buttons once, and OnShow fills the slots at each opening. Buy takes the price, stores
 * the chest as unclaimed in the profile and hands over to DuplicatesChest. Info and chest tooltips
 * put each other away, so one shows at a time.
 */
#include "features/album/popups/CollectiblesDuplicatesShopPopup.h"

#include "app/strings/StringManager.h"
#include "app/strings/TextGroup.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "features/album/CollectionManager.h"
#include "features/album/DuplicatesChest.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCollection.h"

namespace rummage {
namespace {

// Tier 2 gives "ShopCard02"; the fixed zero suits tiers of one digit.
std::string Slot(int tier)
{
    return Format("ShopCard0{0}", tier);
}

// Tiers count from 1 and the list from 0, so tier 1 is products[0]. Tier 0, or tier 3 of a list of
// two, gives null.
const DuplicateProduct* ProductOf(int tier)
{
    const auto& products = CollectionManager::instance().catalogue().duplicateProducts();
    return tier >= 1 && tier <= Count(products) ? &products[static_cast<size_t>(tier - 1)] : nullptr;
}

} // namespace

void CollectiblesDuplicatesShopPopup::OnInit()
{
    for (int tier = 1; tier <= MAX_PRODUCTS_COUNT; ++tier) {
        Bind(Slot(tier) + "/TooltipRewards")->setActive(false);
        // The tier is captured by value, as the loop variable is gone by the time of the click.
        Bind<Button>(Slot(tier) + "/BuyButton")->OnClick.Subscribe(this, [this, tier] { Buy(tier); });
        Bind<Button>(Slot(tier) + "/ChestIcon")->OnClick.Subscribe(this, [this, tier] { ShowChest(tier); });
    }
    Bind("InfoTooltip")->setActive(false);
}

void CollectiblesDuplicatesShopPopup::OnShow(const Params&)
{
    CollectionManager::OnEventEnded.Subscribe(this, [this] { Close(true); });
    for (int tier = 1; tier <= MAX_PRODUCTS_COUNT; ++tier) {
        const DuplicateProduct* product = ProductOf(tier);
        // A slot without a product is hidden and left unfilled, so a catalogue of two shows two
        // chests.
        Bind(Slot(tier))->setActive(product);
        if (!product)
            continue;
        Bind<TextGroup>(Slot(tier) + "/BuyButton")->setText(Format("{0}", product->price));
        Bind<TooltipRewards>(Slot(tier) + "/TooltipRewards")
            ->Init(RewardManager::instance().GetRewards(product->reward, true));
    }
    ProfileCollection& saved = CollectionManager::entry();
    // The first visit opens the info unasked; the flag is saved at once so that it does so a
    // single time.
    if (!saved.isDuplicateShopTutorialShown) {
        ShowInfo();
        saved.isDuplicateShopTutorialShown = true;
        Profile::Save();
    }
    RefreshCurrency();
}

void CollectiblesDuplicatesShopPopup::OnHide()
{
    CollectionManager::OnEventEnded.Unsubscribe(Owner(this));
}

void CollectiblesDuplicatesShopPopup::RefreshCurrency()
{
    Bind<TextGroup>("TextContainer")
        ->setText(StringManager::FormatString(
            "collectiblesDuplicateShopRaritiesAmount", CollectionManager::entry().currency));
}

void CollectiblesDuplicatesShopPopup::HideTooltips()
{
    for (int tier = 1; tier <= MAX_PRODUCTS_COUNT; ++tier)
        Bind(Slot(tier) + "/TooltipRewards")->setActive(false);
}

void CollectiblesDuplicatesShopPopup::ShowInfo()
{
    HideTooltips();
    const auto info = Bind("InfoTooltip");
    info->setActive(true);
    if (Animator* fade = info->Get<Animator>())
        fade->Play("Fade");
}

void CollectiblesDuplicatesShopPopup::OnButtonClicked(const std::string& name)
{
    if (name == "CloseButton")
        return Close(true);
    if (name == "WalletContainer")
        ShowInfo();
}

void CollectiblesDuplicatesShopPopup::ShowChest(int tier)
{
    // Clears the tooltips of all slots first, including this one, which then starts its animation
    // afresh.
    HideTooltips();
    Bind("InfoTooltip")->setActive(false);
    const auto tooltip = Bind<TooltipRewards>(Slot(tier) + "/TooltipRewards");
    tooltip->setActive(true);
    tooltip->Animate();
}

/// The price is taken and the chest kept in one save; its overlay opens at home.
void CollectiblesDuplicatesShopPopup::Buy(int tier)
{
    const DuplicateProduct* product = ProductOf(tier);
    ProfileCollection& saved = CollectionManager::entry();
    if (!product)
        return;
    // Too little currency changes nothing in the profile and shows the info instead. Holding
    // exactly the price is enough: 50 buys a chest of 50 and 49 doesn't.
    if (saved.currency < product->price)
        return ShowInfo();
    saved.SpendCurrency(product->price);
    // Reward and tier are both set before the save, since the pending chest is kept by these two
    // fields together.
    saved.unclaimedDuplicateShopeReward = product->reward;
    saved.unclaimedDuplicateShopeRewardTier = tier;
    Profile::Save();
    Close(false);
    DuplicatesChest::ShowPending();
}

} // namespace rummage
