/*
 * Draws one step of the endless sale as a card: its price, its prizes or chest, and its locked,
 * open or collected look. Init binds the child objects, then InitProduct asks the manager whether
 * the step has a product and fills the card as paid or free. Only the manager's next step starts
 * open. A tap passes the product, its kind and the step number to the callback given to Init,
 * which handles the purchase or collection.
 */
#include "features/sales/offers/endless/EndlessSaleElement.h"

#include "app/strings/StringManager.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/values/Checked.h"
#include "features/sales/offers/endless/EndlessSaleManager.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

namespace rummage {

void EndlessSaleElement::Init(ClickCallback callback, int step)
{
    Bind();
    m_clickCallback = std::move(callback);
    InitProduct(step);
}

void EndlessSaleElement::Bind()
{
    // Runs once per element: a second Init would otherwise subscribe the buttons again, and one
    // tap would fire twice.
    if (std::exchange(m_isBound, true))
        return;
    // The object names count from 1, so index 0 binds "RewardElement1".
    for (int i = 0; i < MAX_REWARDS_IN_PRIZE_CONTAINER; ++i)
        m_prizeRewards[i] = Component::Bind<RewardElement>(fmt::format("RewardElement{}", i + 1));
    m_chestToolTip = Component::Bind<TooltipRewards>("TooltipRewards");
    m_priceText = Component::Bind<Text>("PriceText");
    m_priceTextLocked = Component::Bind<Text>("PriceTextLocked");
    Component::Bind<Button>("PriceButton")->OnClick.Subscribe(this, &EndlessSaleElement::OnPriceClicked);
    Component::Bind<Button>("ChestsContainer")->OnClick.Subscribe(this, [this] { m_chestToolTip->Animate(); });
}

void EndlessSaleElement::InitProduct(int step)
{
    m_saleNum = step;
    // Clears what an earlier step may have left, as the element can be filled again: the product,
    // the checkmark, the hidden button and the reduced reward scale.
    m_product.clear();
    Component::Bind("PriceButton")->setActive(true);
    Component::Bind("CollectedCheckmarkIcon")->setActive(false);
    SetRewardScale(DEFAULT_REWARD_ELEMENT_SCALE);
    const std::optional<std::string> product = EndlessSaleManager::ProductOfStep(step);
    m_isIAP = product.has_value();
    if (m_isIAP) {
        m_product = *product;
        ShowPaid();
    } else {
        ShowFree();
    }
    // Any other step, earlier or later, falls through to the locked look, with its button
    // disabled.
    if (step == EndlessSaleManager::instance().nextStep())
        return AnimateUnlocked();
    Component::Bind("BackgroundLocked")->setActive(true);
    Component::Bind("Background")->setActive(false);
    m_priceTextLocked->object().setActive(true);
    m_priceText->object().setActive(false);
    Component::Bind("LockIcon")->setActive(true);
    Component::Bind<Button>("PriceButton")->setComponentEnabled(false);
}

void EndlessSaleElement::ShowPaid()
{
    const StoreProduct* product = StoreManager::FindProduct(m_product);
    // An unknown product leaves the price and prizes as they were.
    if (!product)
        return;
    SetPrice(StoreManager::GetFormattedPriceString(*product));
    Component::Bind("ChestsContainer")->setActive(false);
    m_chestToolTip->object().setActive(false);
    Component::Bind("PrizeContainer")->setActive(true);
    // Assigned rather than summed: the last coins payout is the one shown, and 0 when there is
    // none.
    int coins = 0;
    for (const StorePayout& payout : product->payouts) {
        if (IsCoinsPayout(payout))
            coins = TruncateToInt(payout.quantity);
    }
    m_prizeRewards[0]->object().setActive(true);
    m_prizeRewards[0]->Init(Reward(Reward::Type::COIN, coins));
    for (int i = 1; i < MAX_REWARDS_IN_PRIZE_CONTAINER; ++i)
        m_prizeRewards[i]->object().setActive(false);
}

void EndlessSaleElement::ShowFree()
{
    SetPrice(StringManager::FormatString("endlessSaleFreeText"));
    const std::vector<Reward> rewards = EndlessSaleManager::instance().GetRewards(m_saleNum);
    // Three or more rewards are drawn at the extra scale; more than the container holds become a
    // chest, with the rewards listed in its tooltip.
    if (rewards.size() > 2)
        SetRewardScale(EXTRA_REWARD_ELEMENT_SCALE);
    const bool isChest = rewards.size() > MAX_REWARDS_IN_PRIZE_CONTAINER;
    Component::Bind("ChestsContainer")->setActive(isChest);
    m_chestToolTip->object().setActive(isChest);
    Component::Bind("PrizeContainer")->setActive(!isChest);
    if (isChest) {
        // Chest k + 1 shows when entry k of the table equals this step, so a step missing from the
        // table shows no chest.
        for (size_t k = 0; k < CHESTS_TIER_BY_SALE_NUM.size(); ++k)
            Component::Bind(fmt::format("Chest{}", k + 1))->setActive(m_saleNum == CHESTS_TIER_BY_SALE_NUM[k]);
        m_chestToolTip->Init(rewards);
        return;
    }
    // Slots beyond the rewards are hidden, which also clears those left by an earlier fill.
    for (size_t j = 0; j < m_prizeRewards.size(); ++j) {
        m_prizeRewards[j]->object().setActive(j < rewards.size());
        if (j < rewards.size())
            m_prizeRewards[j]->Init(rewards[j]);
    }
}

void EndlessSaleElement::SetRewardScale(float scale)
{
    // The template draws the rewards at the default scale.
    for (const Ref<RewardElement>& reward : m_prizeRewards)
        reward->object().setLocalScale(scale / DEFAULT_REWARD_ELEMENT_SCALE);
}

// Writes both texts, though only one is visible at a time, so unlocking just swaps them and needs
// no new price.
void EndlessSaleElement::SetPrice(const std::string& text)
{
    m_priceText->setText(text);
    m_priceTextLocked->setText(text);
}

void EndlessSaleElement::OnPriceClicked()
{
    // Compared with the manager at the moment of the tap, so a card whose step is no longer next
    // does nothing. For a free step the product passed is empty.
    if (m_saleNum == EndlessSaleManager::instance().nextStep())
        m_clickCallback(m_product, m_isIAP, m_saleNum);
}

void EndlessSaleElement::AnimateCollected()
{
    Component::Bind("CollectedCheckmarkIcon")->setActive(true);
    Component::Bind("PriceButton")->setActive(false);
}

// Undoes each change of the locked branch in InitProduct; a part added to one must be added to the
// other, or it stays locked after unlocking.
void EndlessSaleElement::AnimateUnlocked()
{
    Component::Bind("Background")->setActive(true);
    Component::Bind("BackgroundLocked")->setActive(false);
    m_priceText->object().setActive(true);
    m_priceTextLocked->object().setActive(false);
    Component::Bind("LockIcon")->setActive(false);
    Component::Bind<Button>("PriceButton")->setComponentEnabled(true);
}

} // namespace rummage
