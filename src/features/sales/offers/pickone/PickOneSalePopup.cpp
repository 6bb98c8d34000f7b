/*
 * Sells the bundles of one sale window, singly or all together. OnShow notes the id of the window
 * it opens in and hands each card its place; presses on a card and on the buy-all button then meet
 * in Buy(), which checks that this same window is still selling before it starts the purchase. The
 * popup itself neither pays nor ends the sale: it passes payouts and context to the purchase, and
 * on success shows the feedback and closes.
 */
#include "features/sales/offers/pickone/PickOneSalePopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "features/events/common/Countdown.h"
#include "features/sales/offers/pickone/PickOneSaleElement.h"
#include "features/sales/offers/pickone/PickOneSaleManager.h"
#include "home/MainScreen.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

#include <fmt/core.h>

namespace rummage {
namespace {

PickOneSaleManager& Sale()
{
    return PickOneSaleManager::instance();
}

} // namespace

void PickOneSalePopup::OnInit()
{
    m_frame = Bind("Frame");
    m_countdown = Bind<Countdown>("TimerText");
    m_discountText = Bind<Text>("DiscountText");
    m_priceText = Bind<Text>("BottomBarPanel/BuyButton/TextContainer");
    // Places count from 0 but the bound names count from 01: place 0 is SaleCard01 and place 2 is
    // SaleCard03.
    for (size_t place = 0; place < m_saleElements.size(); ++place)
        m_saleElements[place] = Bind<PickOneSaleElement>(fmt::format("SaleCard{:02}", place + 1));
    // The bundles' own buy buttons share its name: only this one buys all three.
    Bind<Button>("BottomBarPanel/BuyButton")->OnClick.Subscribe(this, &PickOneSalePopup::OnBuyAll);
}

void PickOneSalePopup::OnShow(const Params& params)
{
    m_isFromMapIcon = params.Get<bool>("isFromMapIcon");
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object(
            {{"uiType", "popup"}, {"uiName", name()}, {"uiLocation", ScreenManager::instance().currentScreenName()}}));
    // Cleared before the offline return below, so that a popup reopened offline keeps no id from
    // an earlier showing and isShownSaleSelling() refuses to buy.
    m_shownSale.clear();
    m_countdown->Follow([] {
        return Sale().status() == PickOneSaleStatus::OFFLINE ? std::nullopt : std::optional(Sale().timeRemaining());
    });
    if (Sale().status() == PickOneSaleStatus::OFFLINE)
        return;
    m_shownSale = Sale().startDateID();
    for (size_t place = 0; place < m_saleElements.size(); ++place)
        m_saleElements[place]->Init({this, &PickOneSalePopup::OnElementClicked}, static_cast<int>(place));
    // Without a loaded product there is no price to format, so the label then keeps the text it
    // had.
    if (StoreManager::hasProducts()) {
        const std::string buyAll = Sale().GetBuyAllProductId();
        if (StoreManager::FindProduct(buyAll))
            m_priceText->setText(StoreManager::GetFormattedPriceString(buyAll));
    }
    m_discountText->setText(StringManager::FormatString("mainScreenSale", DISCOUNT));
}

void PickOneSalePopup::OnUpdate()
{
    // Neither the back key nor the end of the countdown is handled while a purchase or a
    // full-screen ad is showing; both are taken up again in the first update after it.
    if (!PurchaseLoadingOverlay::showing() && !AdvertisingManager::instance().fullScreenAdShowing()) {
        ClickOnBackKey();
        // A sale that ends under the popup closes it, once no purchase is under way.
        if (m_countdown->hasRunOut())
            OnClick("CloseButton");
    }
}

void PickOneSalePopup::OnButtonClicked(const std::string& name)
{
    if (name == "CloseButton")
        Close(false);
}

// ACTIVE alone is not enough, since the manager may have moved on to the next window: a popup
// opened in "062026" must not sell once startDateID() gives "072026".
bool PickOneSalePopup::isShownSaleSelling() const
{
    return !PurchaseLoadingOverlay::showing() && Sale().status() == PickOneSaleStatus::ACTIVE && !m_shownSale.empty()
        && Sale().startDateID() == m_shownSale;
}

void PickOneSalePopup::OnElementClicked(const std::string& productId, int index)
{
    Buy(productId, index);
}

void PickOneSalePopup::OnBuyAll()
{
    const std::string productId = Sale().GetBuyAllProductId();
    if (StoreManager::FindProduct(productId))
        Buy(productId, std::nullopt);
}

void PickOneSalePopup::Buy(const std::string& productId, std::optional<int> place)
{
    // A popup left open past the end of its window sells nothing of the next one.
    if (!isShownSaleSelling())
        return;
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiLocation", name()}, {"uiName", productId}}));
    // The store pays the contents shown, with the purchase, and the sale is ended by its result.
    PurchaseHelper::Start(productId, Sale().PurchaseContext(productId, place, m_isFromMapIcon),
        {this,
            [this](bool success, const StoreProduct&, const PurchaseContext&) {
                // A failed purchase leaves the popup open, and the player can press again while
                // the window lasts.
                if (success)
                    OnPurchaseComplete();
            }},
        place ? Sale().PayoutsOfBundle(*place) : Sale().PayoutsOfBuyAll());
}

void PickOneSalePopup::OnPurchaseComplete()
{
    // The popup stays open under the feedback and closes when that reports back, before the home
    // screen is asked for its own sequence.
    PopupManager::instance().Show("purchaseFeedback", {this, [this](bool, const Params&) {
                                                           Close(false);
                                                           if (MainScreen::IsAlive())
                                                               MainScreen::instance().TryToForceFeedbackSequence();
                                                       }});
}

} // namespace rummage
