/*
 * Offers the promotion a last time and pays out the reached tiers when it is bought. OnShow fills
 * in coins and price, the buy button starts the purchase, and its result either frees the buttons
 * again or claims everything and closes after the feedback.
 */
#include "features/sales/offers/star/StarSaleLastChancePopup.h"

#include "app/windows/PopupManager.h"
#include "economy/overlays/FeedbackManager.h"
#include "engine/graphics/Text.h"
#include "features/sales/offers/star/StarSaleManager.h"
#include "home/MainScreen.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"

#include <fmt/core.h>

namespace rummage {
namespace {

StarSaleManager& Sale()
{
    return StarSaleManager::instance();
}

} // namespace

void StarSaleLastChancePopup::OnShow(const Params&)
{
    // Reset on each showing, because a successful purchase leaves the flag set.
    m_purchaseInProgress = false;
    Bind<Text>("CoinsAmountText")->setText(fmt::format("{}", Sale().GetCoinsToCollect(true)));
    Bind<Text>("BuyButton/PriceText")->setText(StoreManager::GetFormattedPriceString(Sale().GetCurrentProductId()));
}

void StarSaleLastChancePopup::OnButtonClicked(const std::string& name)
{
    // While a purchase runs, the close buttons are ignored as well, so the popup is still there
    // for the result.
    if (m_purchaseInProgress)
        return;
    if (name == "BuyButton") {
        m_purchaseInProgress = true;
        PurchaseHelper::Start(Sale().GetCurrentProductId(), Sale().PromotionContext(),
            {this, [this](bool success, const StoreProduct&, const PurchaseContext&) { OnPurchaseComplete(success); }});
    } else if (name == "QuitButton" || name == "CloseButton") {
        Close(true);
    }
}

void StarSaleLastChancePopup::OnPurchaseComplete(bool success)
{
    // The manager has recorded the promotion already.
    if (!success) {
        m_purchaseInProgress = false;
        return;
    }
    // The list must be taken before the claim: ClaimAllRewards() marks the tiers, after which
    // GetAllUnclaimedReward() would leave them out.
    FeedbackManager::instance().AddToFeedbackList(Sale().GetAllUnclaimedReward());
    Sale().ClaimAllRewards();
    PopupManager::instance().Show("purchaseFeedback", {this, [this](bool, const Params&) {
                                                           Close(true);
                                                           if (MainScreen::IsAlive())
                                                               MainScreen::instance().TryToForceFeedbackSequence();
                                                       }});
}

} // namespace rummage
