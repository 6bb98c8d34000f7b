/*
 * Shows the double pack's price and coins and runs its purchase. The frame doubles as the popup's
 * state: Buy hides it while the purchase is under way, a failure brings it back, and a success
 * leads through the feedback popup to closing this one.
 */
#include "features/sales/storesales/doublepack/InAppPurchaseOfferPopup.h"

#include "app/windows/PopupManager.h"
#include "engine/graphics/Text.h"
#include "engine/values/Checked.h"
#include "features/sales/storesales/doublepack/InAppPurchaseOfferManager.h"
#include "home/MainScreen.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

namespace rummage {
namespace {

constexpr const char* PRODUCT_ID = InAppPurchaseOfferManager::PRODUCT_ID;

} // namespace

void InAppPurchaseOfferPopup::OnInit()
{
    m_frame = Bind("Frame");
}

void InAppPurchaseOfferPopup::OnShow(const Params&)
{
    // Buy hides the frame and a successful purchase leaves it hidden, so it has to be turned on
    // again for each show.
    m_frame->setActive(true);
    Bind<Text>("BuyButton/Price")->setText(StoreManager::GetFormattedPriceString(PRODUCT_ID));
    const StoreProduct* product = StoreManager::FindProduct(PRODUCT_ID);
    if (!product)
        return;
    for (const StorePayout& payout : product->payouts) {
        if (!IsCoinsPayout(payout))
            continue;
        // The quantity is cut to a whole number, so 99.9 would show as 99.
        const int coins = TruncateToInt(payout.quantity);
        Bind<Text>("BodyTextTop")->setText(StringManager::FormatString("inAppPurchaseOfferPopupBody1", coins));
        Bind<Text>("CoinCount")->setText(std::to_string(coins));
    }
}

void InAppPurchaseOfferPopup::OnUpdate()
{
    ClickOnBackKey("DeclineButton");
}

void InAppPurchaseOfferPopup::OnButtonClicked(const std::string& name)
{
    // A hidden frame means that a purchase or its feedback is still running, and a click then must
    // neither start a second purchase nor close the popup that awaits the callback.
    if (!m_frame->isActive() || PurchaseLoadingOverlay::showing())
        return;
    if (name == "BuyButton")
        Buy();
    else if (name == "CloseButton" || name == "DeclineButton")
        Close(true);
}

void InAppPurchaseOfferPopup::Buy()
{
    m_frame->setActive(false);
    const Json analytics = Json::Object({{"storeSet", StoreManager::currentStoreSetAnalyticsId()}});
    PurchaseHelper::Start(
        PRODUCT_ID, Json::Object({{"analytics", analytics}}), {this, &InAppPurchaseOfferPopup::OnPurchaseComplete});
}

void InAppPurchaseOfferPopup::OnPurchaseComplete(bool success)
{
    // The frame stays hidden under the feedback popup; after a failure the player gets it back and
    // can try again or decline.
    if (success)
        PopupManager::instance().Show("purchaseFeedback", {this, &InAppPurchaseOfferPopup::OnFeedbackClosed});
    else
        m_frame->setActive(true);
}

void InAppPurchaseOfferPopup::OnFeedbackClosed()
{
    Close(true);
    if (MainScreen::IsAlive())
        MainScreen::instance().TryToForceFeedbackSequence();
}

} // namespace rummage
