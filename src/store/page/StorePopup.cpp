/*
 * Runs the store page inside a popup: Open picks the popup's id and packs the options into
 * parameters, OnShow hands them on to the page, and the page calls OnPurchase back with the
 * outcome. While isBusy finds an overlay or advert on top, neither the back key nor the close
 * button closes the store.
 */
#include "store/page/StorePopup.h"

#include "ads/AdvertisingManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "store/StoreReports.h"
#include "store/page/StoreContent.h"
#include "store/purchases/PurchaseLoadingOverlay.h"
#include "store/webshop/WebShopRedirectOverlay.h"

namespace rummage {

std::string StorePopup::GetCurrentPopup()
{
    const CoinSale* sale = StoreHooks::ActiveCoinSale();
    // A sale may leave storePopupName unset or return an empty name; both fall back to "store", as
    // does having no sale.
    const std::string name = sale && sale->storePopupName ? sale->storePopupName() : "";
    return name.empty() ? "store" : name;
}

void StorePopup::Open(const ClosedCallback& callback, const StorePopupOptions& options)
{
    // The screen decides the view and, with triggersWebShop, which of the two isTriggeredFrom
    // flags is set. On other screens both stay false.
    const std::string screen = ScreenManager::instance().currentScreenName();
    // With no callback a popup would keep that of its last showing.
    PopupManager& popups = PopupManager::instance();
    popups.Show(GetCurrentPopup(), callback ? callback : ClosedCallback(&popups, [] {}),
        {{"isFullView", StoreContent::IsFullViewConfigured(screen == "mainScreen")},
            {"coinsNeeded", options.coinsNeeded}, {"uiLocation", options.uiLocation},
            {"isTriggeredFromMainScreen", options.triggersWebShop && screen == "mainScreen"},
            {"isTriggeredFromGameScreen", options.triggersWebShop && screen == "game"},
            {"purchaseAnalytics", options.purchaseAnalytics}});
}

void StorePopup::OnInit()
{
    m_frame = Bind("Frame");
    m_storeContent = object().GetInChildren<StoreContent>();
    m_storeContent->Init({.isPopup = true,
        .onPurchase = {this, &StorePopup::OnPurchase},
        .rewardOverlayPanel = Bind("RewardOverlayContainer")});
}

void StorePopup::OnShow(const Params& params)
{
    m_storeContent->Show(params);
    // A return to the popup is not reported as another opening.
    if (!isReturning())
        StoreReports::Interaction("button", params.Get<std::string>("uiLocation"), "dynamicStore");
}

void StorePopup::OnHide()
{
    m_storeContent->Hide();
}

void StorePopup::OnUpdate()
{
    if (!isBusy())
        ClickOnBackKey();
}

void StorePopup::OnButtonClicked(const std::string& name)
{
    if (name == "CloseButton" && !isBusy())
        Close(false);
}

bool StorePopup::isBusy() const
{
    // For the reward overlay, an active child of its container is what counts, not the container
    // itself.
    return BusyOverlay::instance().showing() || PurchaseLoadingOverlay::showing()
        || AdvertisingManager::instance().fullScreenAdShowing() || WebShopRedirectOverlay::instance().isActive()
        || std::ranges::any_of(Bind("RewardOverlayContainer")->children(), &Object::isActive);
}

void StorePopup::OnPurchase(bool success)
{
    // A failed purchase leaves the store open. After a success it closes only once the feedback
    // popup has closed.
    if (success)
        PopupManager::instance().Show("purchaseFeedback", {this, [this] { Close(false); }});
}

} // namespace rummage
