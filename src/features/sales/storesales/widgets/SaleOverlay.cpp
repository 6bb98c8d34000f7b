/*
 * Runs a sale's full-screen offer from opening to purchase or dismissal. Create builds it from a
 * template and wires its buttons; Update closes it on the back input or at the end of the sale.
 * Buy hides the content and starts the purchase, whose result either brings the content back or
 * leads through the feedback popup to Close. Whether the content is visible thus also decides
 * whether input is taken.
 */
#include "features/sales/storesales/widgets/SaleOverlay.h"

#include "analytics/AnalyticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "features/sales/storesales/widgets/SaleTemplates.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

namespace rummage {

Ref<SaleOverlay> SaleOverlay::Create(
    HomePanel& panel, std::string_view templateName, std::shared_ptr<SaleOffer> offer, bool isFromMapIcon)
{
    const auto overlay = InstantiateSaleTemplate<SaleOverlay>(templateName, panel.overlayParent());
    // The caller gets an empty reference and must check it, since nothing has been opened.
    if (!overlay)
        return {};
    overlay->m_panel = &panel;
    overlay->m_isFromMapIcon = isFromMapIcon;
    overlay->m_content = overlay->Bind("Offer");
    overlay->Bind<Button>("BuyButton")->OnClick.Subscribe(overlay.get(), &SaleOverlay::Buy);
    for (const char* name : {"CloseButton", "DeclineButton"})
        overlay->Bind<Button>(name)->OnClick.Subscribe(overlay.get(), &SaleOverlay::Decline);
    overlay->Show(std::move(offer), SalePlace::OVERLAY, overlay->Bind<Text>("BuyButton/Label"));
    SoundEffectManager::Play("popupAppear");

    if (overlay->offer().reportsOverlay()) {
        AnalyticsManager::ReportEvent("uiInteraction",
            Json::Object({{"uiType", "popup"}, {"uiName", overlay->name()},
                {"uiLocation", ScreenManager::instance().currentScreenName()}}));
    }
    return overlay;
}

void SaleOverlay::Update()
{
    SaleView::Update();
    // TakeBack comes last in the condition, so the overlay does not ask for the back input while a
    // purchase runs or screens cover it.
    if (acceptsInput() && (offer().isOver() || (!PopupManager::areScreensCovered() && Input::TakeBack())))
        Close();
}

bool SaleOverlay::acceptsInput() const
{
    return m_content && m_content->isActiveInHierarchy() && !PurchaseLoadingOverlay::showing();
}

void SaleOverlay::Buy()
{
    // The sale may have ended since the last Update, so this is checked again before any purchase
    // starts.
    if (!acceptsInput() || offer().isOver())
        return;
    offer().OnBuying();
    // With the content hidden, acceptsInput is false: a second tap does nothing, and Update does
    // not close the overlay in mid-purchase even if the sale ends.
    m_content->setActive(false);
    // Only the sale's own payouts are passed, not allPayouts, which would include the catalogue's
    // as well.
    PurchaseHelper::Start(offer().productId(), offer().context(m_isFromMapIcon),
        {this, &SaleOverlay::OnPurchaseComplete}, offer().payouts());
}

void SaleOverlay::OnPurchaseComplete(bool success)
{
    // After a failed purchase the offer can be tried again, or closes in Update if it ended
    // meanwhile.
    if (!success)
        return m_content->setActive(true);
    offer().OnPurchased();
    PopupManager::instance().Show("purchaseFeedback", {this, &SaleOverlay::OnPurchaseFeedbackPopupClosed});
}

void SaleOverlay::OnPurchaseFeedbackPopupClosed()
{
    Close();
    m_panel->mainScreen().TryToForceFeedbackSequence();
}

void SaleOverlay::Decline()
{
    if (acceptsInput())
        Close();
}

void SaleOverlay::Close()
{
    object().Destroy();
    m_panel->RefreshButtons();
}

} // namespace rummage
