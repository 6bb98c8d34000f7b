/*
 * Fills one place of the popup from the manager's choice of bundle and passes a tap on to the
 * callback given to Init, with the product id as the sign that there is something to buy.
 */
#include "features/sales/offers/pickone/PickOneSaleElement.h"

#include "economy/rewards/RewardElement.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "features/sales/offers/pickone/PickOneSaleManager.h"
#include "profile/records/Reward.h"
#include "store/StoreManager.h"

#include <utility>

namespace rummage {

void PickOneSaleElement::Init(ClickCallback callback, int index)
{
    m_clickCallback = std::move(callback);
    m_index = index;
    // Init may run again with another callback or index; a second subscription would report each
    // tap twice.
    if (!std::exchange(m_isBound, true))
        Bind<Button>("BuyButton")->OnClick.Subscribe(this, &PickOneSaleElement::OnButtonClicked);
    InitProduct();
}

void PickOneSaleElement::InitProduct()
{
    // Cleared before the early returns, so a place that finds no product ignores taps.
    m_productId.clear();
    if (!StoreManager::hasProducts())
        return;
    const PickOneSaleManager::PickOneSaleProduct* bundle = PickOneSaleManager::instance().GetProductForElement(m_index);
    if (!bundle || !StoreManager::FindProduct(bundle->id))
        return;
    m_productId = bundle->id;
    Bind<Text>("BuyButton/TextContainer")->setText(StoreManager::GetFormattedPriceString(m_productId));
    const std::vector<StorePayout>& payouts = bundle->PayoutsOfPlace(m_index);
    const std::vector<RewardElement*> rewards = object().GetAllInChildren<RewardElement>();
    for (size_t k = 0; k < rewards.size(); ++k) {
        // With four reward elements and two payouts, the last two elements are switched off.
        rewards[k]->object().setActive(k < payouts.size());
        if (k < payouts.size())
            rewards[k]->Init(Reward(payouts[k]));
    }
}

void PickOneSaleElement::OnButtonClicked()
{
    if (!m_productId.empty())
        m_clickCallback(m_productId, m_index);
}

} // namespace rummage
