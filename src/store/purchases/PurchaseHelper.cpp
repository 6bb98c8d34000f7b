/*
 * Carries one purchase from request to final callback. Start stores the request, Initiate shows
 * the loading overlay and asks the store, and OnResult ends the wait. A failure goes through a
 * popup first, which when offline can lead back to Initiate with the same request. Starts must not
 * overlap, as they share the single m_parameters.
 */
#include "store/purchases/PurchaseHelper.h"

#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "platform/Device.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

namespace rummage {

void PurchaseHelper::Start(std::string productID, PurchaseContext context, CompleteCallback onComplete,
    std::vector<StorePayout> dynamicPurchasePayout)
{
    instance().m_parameters
        = {std::move(productID), std::move(context), std::move(onComplete), std::move(dynamicPurchasePayout)};
    instance().Initiate();
}

void PurchaseHelper::Initiate()
{
    // Remembered so that a failure still counts as offline if the connection returns in the
    // meantime.
    m_initializedOffline = !Device::current().isInternetReachable;
    PurchaseLoadingOverlay::instance().Show();
    // Keeps this to one subscription, so that a result is not delivered twice.
    StoreManager::OnPurchaseComplete.Unsubscribe(this);
    StoreManager::OnPurchaseComplete.Subscribe(this, &PurchaseHelper::OnResult);

    const Parameters& request = m_parameters;
    // A purchase that does not start is passed to OnResult by hand, with the requested id so that
    // it gets past the check there.
    if (!StoreManager::instance().Purchase(request.productID, request.context, request.dynamicPurchasePayout))
        OnResult(false, StoreManager::ProductOrBareId(request.productID), request.context);
}

void PurchaseHelper::OnResult(bool success, const StoreProduct& product, const PurchaseContext& context)
{
    // Results for other products can arrive through the same event and must not end this wait.
    if (product.id != m_parameters.productID)
        return;
    PurchaseLoadingOverlay::instance().Hide();
    StoreManager::OnPurchaseComplete.Unsubscribe(this);
    if (success)
        m_parameters.onComplete(true, product, context);
    else
        ShowFailure(product, context);
}

void PurchaseHelper::ShowFailure(const StoreProduct& product, const PurchaseContext& context)
{
    const bool isOffline = m_initializedOffline || !Device::current().isInternetReachable;
    const auto onClosed = [this, isOffline, product, context](bool canceled) {
        // A retry leaves onComplete uncalled until a later attempt succeeds or its failure popup
        // ends without another retry.
        if (isOffline && !canceled)
            Initiate();
        else
            m_parameters.onComplete(false, product, context);
    };
    const char* body = isOffline ? "purchaseOfflineFailedPopupBody" : "purchaseFailedPopupBody";
    const char* confirm = isOffline ? "purchaseOfflineFailedPopupTryAgain" : "purchaseFailedPopupOK";
    PopupManager::instance().Show("purchaseFailed", {this, onClosed},
        {{"title", StringManager::GetString("purchaseFailedPopupTitle")}, {"body", StringManager::GetString(body)},
            {"confirm", StringManager::GetString(confirm)}});
}

} // namespace rummage
