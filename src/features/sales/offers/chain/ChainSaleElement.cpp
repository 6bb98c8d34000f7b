/*
 * Shows one step of the chain and passes a tap on it to the popup. Init binds the children once,
 * fills in the product or free reward, and then lets Refresh choose the look by comparing the
 * step's number with the steps collected in ChainSaleManager. The element itself grants and counts
 * nothing: the popup's callback does that and then calls the animations here.
 */
#include "features/sales/offers/chain/ChainSaleElement.h"

#include "app/strings/StringManager.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "features/sales/offers/chain/ChainSaleManager.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

#include <ranges>

namespace rummage {
namespace {

ChainSaleManager& Sale()
{
    return ChainSaleManager::instance();
}

/// The chest that wraps the rewards of each step, from step 1.
constexpr std::string_view CHESTS_TIER_BY_SALE_NUM[] = {"Chest1", "Chest1", "Chest2", "Chest3"};

} // namespace

void ChainSaleElement::Init(ClickCallback callback, int saleNum)
{
    m_clickCallback = std::move(callback);
    Bind();
    InitProduct(saleNum);
    Refresh();
}

void ChainSaleElement::Bind()
{
    // Init runs at each show of the popup, but the children are bound and the buttons subscribed
    // only the first time.
    if (std::exchange(m_isBound, true))
        return;
    m_animator = Component::Bind<Animator>("ChainSaleContainer");
    for (int i = 0; i < MAX_REWARDS_IN_PRIZE_CONTAINER; ++i)
        m_prizeRewards[i] = Component::Bind<RewardElement>(fmt::format("RewardElement{}", i + 1));
    m_tooltip = Component::Bind<TooltipRewards>("TooltipRewards");
    // One handler serves all the buttons and tells them apart by the object name, so renaming an
    // object in the layout also changes what its tap does.
    for (Button* button : object().GetAllInChildren<Button>()) {
        const std::string name = button->object().name();
        button->OnClick.Subscribe(this, [this, name] { OnButtonClicked(name); });
    }
}

void ChainSaleElement::InitProduct(int saleNum)
{
    m_saleNum = saleNum;
    Component::Bind("PriceButton")->setActive(true);
    const std::optional<std::string> product = Sale().ProductOfStep(saleNum);
    m_isIAP = product.has_value();
    if (m_isIAP) {
        m_product = *product;
        if (const StoreProduct* found = StoreManager::FindProduct(m_product)) {
            SetPrice(StoreManager::GetFormattedPriceString(*found));
            std::vector<Reward> rewards;
            for (const StorePayout& payout : found->payouts)
                rewards.emplace_back(payout);
            m_allRewards = rewards;
            UpdateItems(rewards);
        }
    } else {
        m_product.clear();
        SetPrice(StringManager::GetString("chainSalePopupElementFree"));
        m_allRewards = Sale().GetRewards(saleNum);
        UpdateItems(m_allRewards);
    }
    const int discount = Sale().GetDiscount(saleNum);
    Component::Bind<Text>("DiscountText")
        ->setText(StringManager::FormatString("chainSalePopupElementDiscount", discount));
    // The badge needs both a paid step and a discount above zero; a discount configured for a free
    // step stays hidden.
    Component::Bind("DiscountBadge")->setActive(m_isIAP && discount > 0);
}

void ChainSaleElement::UpdateItems(const std::vector<Reward>& rewards)
{
    // Coins have their own label and do not count towards the chest limit: coins with three other
    // rewards still show as single prizes, while coins with four others become a chest. The label
    // shows the first coin reward's amount.
    const auto isCoin = [](const Reward& reward) { return reward.type == Reward::Type::COIN; };
    const auto coin = std::ranges::find_if(rewards, isCoin);
    Component::Bind<Text>("CoinsAmountText")->object().setActive(coin != rewards.end());
    if (coin != rewards.end())
        Component::Bind<Text>("CoinsAmountText")->setText(fmt::format("{}", coin->amount));
    std::vector<Reward> others;
    std::ranges::copy_if(rewards, std::back_inserter(others), [&](const Reward& reward) { return !isCoin(reward); });

    const bool isChest = others.size() > MAX_REWARDS_IN_PRIZE_CONTAINER;
    Component::Bind("ChestsContainer")->setActive(isChest);
    Component::Bind("PrizeContainer")->setActive(!isChest);
    if (isChest) {
        for (int k = 1; k <= 3; ++k) {
            const std::string chest = fmt::format("Chest{}", k);
            // Step 3 reads index 2 and shows "Chest2"; the clamp keeps a step number outside 1 to
            // 4 within the table.
            Component::Bind(chest)->setActive(chest == CHESTS_TIER_BY_SALE_NUM[std::clamp(m_saleNum, 1, 4) - 1]);
        }
        m_tooltip->Init(others);
        return;
    }
    for (size_t i = 0; i < m_prizeRewards.size(); ++i) {
        m_prizeRewards[i]->object().setActive(i < others.size());
        if (i < others.size())
            m_prizeRewards[i]->Init(others[i]);
    }
    Component::Bind("PrizeContainer")->setLocalScale(others.size() <= 2 ? Vec3(1.2f, 1.2f, 1) : Vec3(1));
}

void ChainSaleElement::Refresh()
{
    // With two steps collected `next` is 3: steps 1 and 2 look received, step 3 can be tapped, and
    // step 4 is locked.
    const int next = Sale().itemsCollected() + 1;
    const bool received = m_saleNum < next;
    Component::Bind("BackgroundReceivedContainer")->setActive(received);
    Component::Bind("BackgroundAvailableContainer")->setActive(!received);
    Component::Bind("ChainSaleContent")->setActive(!received);
    Component::Bind("BackgroundLockedContainer")->setActive(m_saleNum > next);
    const bool isNext = m_saleNum == next;
    if (Button* own = object().Get<Button>())
        own->setComponentEnabled(isNext);
    Component::Bind("PriceButton")->setActive(isNext);
    Component::Bind("PriceButtonDisabled")->setActive(!isNext);
}

void ChainSaleElement::OnButtonClicked(const std::string& name)
{
    if (name == "ChestsContainer") {
        m_tooltip->Animate();
        return;
    }
    // The step is compared with the manager's count again at the tap, so a received or locked step
    // does not reach the callback whatever its buttons look like.
    if ((name == "PriceButton" || name.starts_with("ChainSaleElement")) && m_saleNum == Sale().itemsCollected() + 1)
        m_clickCallback(m_product, m_isIAP, m_saleNum);
    m_tooltip->Stop();
}

void ChainSaleElement::AnimateCollected()
{
    // The subscription is dropped at the first event, so that a later animator event, such as one
    // from another clip, does not report this collection twice.
    m_animator->OnEvent.Subscribe(this, [this] {
        m_animator->OnEvent.Unsubscribe(this);
        OnCollecteAnimTriggered.Raise();
    });
    Component::Bind("BackgroundReceivedContainer")->setActive(true);
    m_animator->Play("Available");
}

void ChainSaleElement::AnimateUnlocked()
{
    m_animator->Play("Unlock");
    // Both price buttons are on while the unlock plays; the popup's return to IDLE calls Refresh,
    // which leaves only the right one.
    Component::Bind("PriceButton")->setActive(true);
    Component::Bind("PriceButtonDisabled")->setActive(true);
}

float ChainSaleElement::unlockDuration() const
{
    // Zero before Bind, when there is no animator yet.
    return m_animator ? m_animator->LengthOf("ChainSaleElementUnlock") : 0;
}

void ChainSaleElement::SetPrice(const std::string& text)
{
    // Both buttons carry the same text, so Refresh can swap them without setting the price again.
    Component::Bind<Text>("PriceButton/PriceText")->setText(text);
    Component::Bind<Text>("PriceButtonDisabled/PriceText")->setText(text);
}

void ChainSaleElement::Update()
{
    // A new touch anywhere closes the tooltip, not just one on this element.
    if (m_tooltip && m_tooltip->isPlaying() && (Input::hasTouchBegun() || Input::isBackPressed()))
        m_tooltip->Stop();
}

} // namespace rummage
