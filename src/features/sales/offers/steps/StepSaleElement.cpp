/*
 * Fills one slot of a step sale with a step's rewards and price, and turns taps on it into a
 * callback. Init stores the sale, look and callback, binds the children once and hands over to
 * InitProduct, which can be called again to give the same element another step. InitProduct sets
 * the paid or free content first, then the locked or unlocked look. Which step is next is read
 * from the sale each time, not kept here.
 */
#include "features/sales/offers/steps/StepSaleElement.h"

#include "app/strings/StringManager.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/values/Checked.h"
#include "features/sales/offers/steps/StepSale.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

namespace rummage {

void StepSaleElement::Init(const StepSale& sale, const StepSaleLook& look, ClickCallback callback, int step)
{
    // Kept as a bare pointer, so the sale has to outlive the element.
    m_sale = &sale;
    m_look = look;
    Bind();
    m_clickCallback = std::move(callback);
    InitProduct(step);
}

void StepSaleElement::Bind()
{
    // Init runs again whenever the popup shows its steps; without this guard each run would
    // subscribe both buttons once more.
    if (std::exchange(m_isBound, true))
        return;
    for (int i = 0; i < MAX_REWARDS_IN_PRIZE_CONTAINER; ++i)
        m_prizeRewards[i] = Component::Bind<RewardElement>(fmt::format("RewardElement{}", i + 1));
    m_chestToolTip = Component::Bind<TooltipRewards>("TooltipRewards");
    m_priceText = Component::Bind<Text>("PriceText");
    m_priceTextLocked = Component::Bind<Text>("PriceTextLocked");
    Component::Bind<Button>("PriceButton")->OnClick.Subscribe(this, &StepSaleElement::OnPriceClicked);
    Component::Bind<Button>("ChestsContainer")->OnClick.Subscribe(this, [this] { m_chestToolTip->Animate(); });
}

void StepSaleElement::InitProduct(int step)
{
    m_saleNum = step;
    m_product.clear();
    // An element is reused for later steps, so the checkmark, the hidden price and the smaller
    // scale of its last step are undone first.
    Component::Bind("PriceButton")->setActive(true);
    Component::Bind("CollectedCheckmarkIcon")->setActive(false);
    SetRewardScale(DEFAULT_REWARD_ELEMENT_SCALE);
    const std::optional<std::string> product = m_sale->ProductOfStep(step);
    m_isIAP = product.has_value();
    if (m_isIAP) {
        m_product = *product;
        ShowPaid();
    } else {
        ShowFree();
    }
    // With 3 steps taken, only step 4 gets the open look; later steps go on to the locked one,
    // whose button is disabled.
    if (step == m_sale->nextStep())
        return AnimateUnlocked();
    Component::Bind("BackgroundLocked")->setActive(true);
    Component::Bind("Background")->setActive(false);
    m_priceTextLocked->object().setActive(true);
    m_priceText->object().setActive(false);
    Component::Bind("LockIcon")->setActive(true);
    Component::Bind<Button>("PriceButton")->setComponentEnabled(false);
}

void StepSaleElement::ShowPaid()
{
    const StoreProduct* product = StoreManager::FindProduct(m_product);
    if (!product)
        return;
    SetPrice(StoreManager::GetFormattedPriceString(*product));
    Component::Bind("ChestsContainer")->setActive(false);
    m_chestToolTip->object().setActive(false);
    Component::Bind("PrizeContainer")->setActive(true);
    m_allRewards.clear();
    for (const StorePayout& payout : product->payouts) {
        if (IsCoinsPayout(payout))
            m_allRewards.emplace_back(Reward::Type::COIN, TruncateToInt(payout.quantity));
    }
    m_prizeRewards[0]->object().setActive(true);
    // Only coins are shown, in the first place: the last coins payout, or 0 coins when the product
    // has none.
    m_prizeRewards[0]->Init(m_allRewards.empty() ? Reward(Reward::Type::COIN, 0) : m_allRewards.back());
    for (int i = 1; i < MAX_REWARDS_IN_PRIZE_CONTAINER; ++i)
        m_prizeRewards[i]->object().setActive(false);
}

void StepSaleElement::ShowFree()
{
    SetPrice(StringManager::FormatString(m_look.freeText));
    m_allRewards = m_sale->GetRewards(m_saleNum);
    const std::vector<Reward>& rewards = m_allRewards;
    // Three rewards shrink from 0.43 to 0.35; one or two keep the default.
    if (rewards.size() > 2)
        SetRewardScale(EXTRA_REWARD_ELEMENT_SCALE);
    // Four rewards or more go behind a chest with a tooltip; up to three are laid out in the open.
    const bool isChest = rewards.size() > MAX_REWARDS_IN_PRIZE_CONTAINER;
    Component::Bind("ChestsContainer")->setActive(isChest);
    m_chestToolTip->object().setActive(isChest);
    Component::Bind("PrizeContainer")->setActive(!isChest);
    if (isChest) {
        // With 0, or with no function in the look, no k matches and all six chests stay hidden.
        const int chest = m_look.chestOfStep ? m_look.chestOfStep(m_saleNum) : 0;
        for (int k = 1; k <= CHESTS; ++k)
            Component::Bind(fmt::format("Chest{}", k))->setActive(k == chest);
        m_chestToolTip->Init(rewards);
        return;
    }
    for (size_t j = 0; j < m_prizeRewards.size(); ++j) {
        m_prizeRewards[j]->object().setActive(j < rewards.size());
        if (j < rewards.size())
            m_prizeRewards[j]->Init(rewards[j]);
    }
}

// The scale is relative to the template's: 0.35 / 0.43 gives about 0.81, and the default gives 1.
void StepSaleElement::SetRewardScale(float scale)
{
    // The template draws the rewards at the default scale.
    for (const Ref<RewardElement>& reward : m_prizeRewards)
        reward->object().setLocalScale(scale / DEFAULT_REWARD_ELEMENT_SCALE);
}

void StepSaleElement::SetPrice(const std::string& text)
{
    m_priceText->setText(text);
    m_priceTextLocked->setText(text);
}

void StepSaleElement::OnPriceClicked()
{
    // Compared at the tap, since the sale moves on under the element: once step 4 is taken, its
    // element no longer answers.
    if (m_saleNum == m_sale->nextStep())
        m_clickCallback(m_product, m_isIAP, m_saleNum);
}

void StepSaleElement::AnimateCollected()
{
    Component::Bind("CollectedCheckmarkIcon")->setActive(true);
    Component::Bind("PriceButton")->setActive(false);
}

void StepSaleElement::AnimateUnlocked()
{
    Component::Bind("Background")->setActive(true);
    Component::Bind("BackgroundLocked")->setActive(false);
    m_priceText->object().setActive(true);
    m_priceTextLocked->object().setActive(false);
    Component::Bind("LockIcon")->setActive(false);
    Component::Bind<Button>("PriceButton")->setComponentEnabled(true);
}

} // namespace rummage
