/*
 * Runs the offer from show to purchase: m_purchaseInProgress is set as a buy starts, holds off
 * further presses and the timed close while the store is at work, and is cleared on failure so
 * that the offer can be used again.
 */
#include "features/passes/common/PassSalePopup.h"

#include "app/windows/PopupManager.h"
#include "engine/graphics/Text.h"
#include "features/events/common/Countdown.h"
#include "features/sales/storesales/widgets/SaleOffer.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"

namespace rummage {

void PassSalePopup::OnShow(const Params& params)
{
    m_isFromLastChance = params.Get<bool>("isFromLastChance", m_isFromLastChance);
    m_purchaseInProgress = false;
    if (m_isFromLastChance)
        Bind<Countdown>("TimerText")->Follow([this] { return std::optional(timeLeft(true)); });
    // Without a price from the store the button keeps the text it has.
    if (const std::string price = StoreManager::GetFormattedPriceString(productId()); !price.empty())
        Bind<Text>("BuyButton/TextContainer")->setText(price);
    ShowRewards(m_isFromLastChance);
}

void PassSalePopup::OnUpdate()
{
    ClickOnBackKey();
    // Time that runs out during a purchase closes the popup only if the purchase fails, at the
    // next update.
    if (!m_purchaseInProgress && timeLeft(m_isFromLastChance) <= TimeSpan())
        Close(true);
}

void PassSalePopup::OnButtonClicked(const std::string& name)
{
    if (m_purchaseInProgress)
        return;
    if (name == "CloseButton" || name == "DeclineButton") {
        Close(true);
    } else if (name == "BuyButton") {
        m_purchaseInProgress = true;
        // The last chance's rewards are the purchase's own payouts, so that the store grants them with it.
        std::vector<StorePayout> payouts
            = m_isFromLastChance ? AsPayouts(lastChanceRewards()) : std::vector<StorePayout>{};
        PurchaseHelper::Start(productId(), context(m_isFromLastChance),
            {this, [this](bool success, const StoreProduct&, const PurchaseContext&) { OnPurchaseComplete(success); }},
            std::move(payouts));
    }
}

void PassSalePopup::OnPurchaseComplete(bool success)
{
    m_purchaseInProgress = false;
    if (!success)
        return;
    // Held again after a success, so that no second buy and no timed close can happen before the
    // feedback popup closes this one.
    m_purchaseInProgress = true;
    PopupManager::instance().Show("purchaseFeedback", {this, [this](bool, const Params&) { Close(false); }});
}

} // namespace rummage
