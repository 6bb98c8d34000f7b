/*
 * Fills the parts that overlays and banners have in common: texts, price, discount badge, rewards
 * and timer. Show stores the offer and its place, then UpdateContent draws everything from them;
 * Update afterwards touches only the timer. Show must come before the rest has any effect, as it
 * also finds the price label and the timer container.
 */
#include "features/sales/storesales/widgets/SaleView.h"

#include "economy/rewards/RewardRow.h"
#include "engine/graphics/Text.h"
#include "engine/values/Checked.h"
#include "features/events/common/Countdown.h"
#include "store/StoreManager.h"
#include "store/purchases/StorePurchaseHandler.h"

#include <algorithm>

namespace rummage {

void SaleView::Show(std::shared_ptr<SaleOffer> offer, SalePlace place, Ref<Text> priceText)
{
    // Stored first, because the countdown's callback below copies the pointer from m_offer and so
    // keeps the offer alive.
    m_offer = std::move(offer);
    m_place = place;
    m_priceText = std::move(priceText);
    m_timerContainer = Bind("TimerContainer");
    // An offer that is over shows no time, though its page may stay until the carousel is dealt again.
    Bind<Countdown>("TimerText")->Follow([offer = m_offer] {
        return offer->isOver() ? std::nullopt : offer->timeLeft();
    });
    UpdateContent();
}

void SaleView::UpdateContent()
{
    if (!m_offer)
        return;
    // A label that the template lacks is skipped, and an empty text leaves the present one
    // standing.
    const auto replaceText = [this](std::string_view label, const std::string& text) {
        if (const Ref<Text> found = Find<Text>(label); found && !text.empty())
            found->setText(text);
    };
    replaceText("Title", m_offer->title(m_place));
    replaceText("InfoText", m_offer->infoText());
    m_priceText->setText(StoreManager::GetFormattedPriceString(m_offer->productId()));

    const std::string discount = m_offer->discountText(m_place);
    Bind("DiscountBadge")->setActive(!discount.empty());
    replaceText("DiscountText", discount);

    ShowRewards();
    UpdateTimer();
}

void SaleView::ShowRewards()
{
    const std::vector<StorePayout> payouts = m_offer->allPayouts();
    const bool removesAds = std::ranges::any_of(payouts, IsRemoveAdsPayout);
    // Summed in 64 bits, since several coin payouts together may exceed an int; ShowCoins gets the
    // clamped total.
    int64_t coins = 0;
    std::vector<Reward> others;
    // All coin rewards are merged into one number. The others stop at MAX_UI_BOOSTS, but the loop
    // goes on, so coins that come after the limit still count.
    for (const Reward& reward : StorePurchaseHandler::RewardsOf(payouts)) {
        if (reward.type == Reward::Type::COIN)
            coins += reward.amount;
        else if (others.size() < MAX_UI_BOOSTS)
            others.push_back(reward);
    }
    ShowCoins(ClampToInt(coins));
    Bind("RewardNoAds")->setActive(removesAds);
    Bind("MainRewards")->setActive(removesAds || coins > 0);

    const auto row = Bind<RewardRow>("RewardsContainer");
    row->setActive(!others.empty());
    row->Init(others);
}

void SaleView::ShowCoins(int totalCoins)
{
    // The free coins are part of the total, not extra: with 1000 in total and 200 free, the labels
    // get 800 and 200.
    const int free = m_offer->freeCoinsOf(totalCoins);
    Bind("RewardCoinsContainer")->setActive(totalCoins > 0);
    Bind<Text>("RewardCoins/RewardAmountText")->setText(std::to_string(totalCoins - free));
    Bind("RewardCoinsFree")->setActive(free > 0);
    Bind<Text>("RewardCoinsFree/RewardAmountText")->setText(StringManager::FormatString("saleFreeCoins", free));
}

void SaleView::Update()
{
    // Before Show there is neither an offer nor a timer container to work on.
    if (m_offer)
        UpdateTimer();
}

void SaleView::UpdateTimer()
{
    // Checked in each Update, so the timer disappears as soon as the offer is over or has no time
    // to show.
    m_timerContainer->setActive(!m_offer->isOver() && m_offer->timeLeft().has_value());
}

} // namespace rummage
