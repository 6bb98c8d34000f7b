/*
 * Runs the sale popup from opening to purchase. OnShow fills it from the current event, or closes
 * it at once if no sale is active; after that OnUpdate closes it when the time runs out, and the
 * buttons act only while IsIdle holds. Buying hides the content, which marks the popup as busy
 * until the purchase reports back. A failure shows the content again, and a success leads through
 * the feedback popup to closing.
 */
#include "features/events/orders/calendar/SeasonalEventSalePopup.h"

#include "analytics/AnalyticsManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "economy/rewards/RewardRow.h"
#include "engine/graphics/Text.h"
#include "features/events/common/Countdown.h"
#include "features/events/orders/calendar/SeasonalEventManager.h"
#include "home/MainScreen.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"
#include "store/purchases/StorePurchaseHandler.h"

namespace rummage {
namespace {

SeasonalEventManager& seasonal()
{
    return SeasonalEventManager::instance();
}

} // namespace

void SeasonalEventSalePopup::OnShow(const Params& params)
{
    // Must come first, because current() is dereferenced below without a check. On this way out
    // m_content may still be unset, which is why IsIdle tests it.
    if (!seasonal().IsSaleActive())
        return Close(true);
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object(
            {{"uiType", "popup"}, {"uiName", name()}, {"uiLocation", ScreenManager::instance().currentScreenName()}}));
    m_isFromMapIcon = params.Get<bool>("isFromMapIcon");
    m_content = Bind("Content");
    m_content->setActive(true);
    const std::string& productID = seasonal().current()->saleProductID;
    Bind<Text>("BuyButton/Price")->setText(StoreManager::GetFormattedPriceString(productID));
    // What the product pays, so that the two cannot differ.
    if (const StoreProduct* product = StoreManager::FindProduct(productID))
        Bind<RewardRow>("Rewards")->Init(StorePurchaseHandler::RewardsOf(product->payouts));
    Bind<Countdown>("TimerText")->Follow([] { return std::optional(seasonal().timeRemainingForSale()); });
}

bool SeasonalEventSalePopup::IsIdle() const
{
    return m_content && m_content->isActive() && !PurchaseLoadingOverlay::showing();
}

void SeasonalEventSalePopup::OnUpdate()
{
    if (IsIdle())
        ClickOnBackKey("DeclineButton");
    // Asked again because the back key may have changed the state a line earlier. While a purchase
    // runs the content is hidden, so a deadline that passes meanwhile does not close the popup.
    if (IsIdle() && seasonal().timeRemainingForSale() <= TimeSpan())
        return Close(true);
}

void SeasonalEventSalePopup::OnButtonClicked(const std::string& name)
{
    if (!IsIdle())
        return;
    if (name == "BuyButton")
        Buy();
    else if (name == "CloseButton" || name == "DeclineButton")
        Close(true);
}

void SeasonalEventSalePopup::Buy()
{
    // The event can end while the popup is open, so it is looked up here rather than kept from
    // OnShow.
    const SeasonalEventProperties* event = seasonal().current();
    if (!event)
        return;
    // Hidden before the purchase starts, so that a second tap finds the popup not idle and cannot
    // buy twice.
    m_content->setActive(false);
    const Json analytics = Json::Object({{"saleId", event->startDate.ToString("ddMMyyyy")},
        {"saleTimeLeft", seasonal().timeRemainingForSale().totalMinutes()},
        {"saleName", std::string(SeasonalEventManager::SALE_NAME)},
        {"transactionSource", m_isFromMapIcon ? std::string("mapIcon") : ScreenManager::instance().currentScreenName()},
        {"saleSeasonalName", event->id}});
    PurchaseHelper::Start(event->saleProductID, Json::Object({{"analytics", analytics}}),
        {this, [this](bool success) { OnPurchaseComplete(success); }});
}

void SeasonalEventSalePopup::OnPurchaseComplete(bool success)
{
    // The way back from a failed or abandoned purchase: every way out needs the content shown.
    if (!success)
        return m_content->setActive(true);
    PopupManager::instance().Show("purchaseFeedback", {this, &SeasonalEventSalePopup::OnPurchaseFeedbackPopupClosed});
}

void SeasonalEventSalePopup::OnPurchaseFeedbackPopupClosed()
{
    Close(true);
    // The popup may outlive the home screen, so instance() is used only after IsAlive.
    if (MainScreen::IsAlive())
        MainScreen::instance().TryToForceFeedbackSequence();
}

} // namespace rummage
