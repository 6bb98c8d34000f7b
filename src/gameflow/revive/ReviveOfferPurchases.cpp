// ReviveOfferPopup's purchases from the banners of its carousel.
#include "app/windows/PopupManager.h"
#include "gameflow/revive/ReviveHooks.h"
#include "gameflow/revive/ReviveOfferPopup.h"
#include "store/purchases/PurchaseHelper.h"

namespace rummage {

// Passes the same gate as the buttons, so a banner tapped too early or during an ad starts no
// purchase.
void ReviveOfferPopup::Buy(std::string productId, PurchaseContext context, std::vector<StorePayout> payouts)
{
    if (acceptsInput()) {
        PurchaseHelper::Start(std::move(productId), std::move(context), {this, &ReviveOfferPopup::OnPurchaseComplete},
            std::move(payouts));
    }
}

void ReviveOfferPopup::OnPurchaseComplete(bool success, const StoreProduct& product)
{
    if (!success)
        return;
    const std::string productId = product.id;
    std::string reviveType;
    for (const auto& [index, slot, sale] : ReviveHooks::sales) {
        if (!sale.sells(productId))
            continue;
        if (reviveType.empty())
            reviveType = sale.reviveType;
        if (sale.onPurchased)
            sale.onPurchased();
    }

    // The revive waits for the answer of the feedback popup. A product that no sale knows leaves
    // the type empty, and the offer then stays open with its banners refreshed. The type is
    // captured by value because this may run after the method has returned.
    const auto onThanked = [this, reviveType] {
        if (reviveType.empty())
            UpdateSales();
        else if (isActive())
            CloseWithRevive(reviveType, extraTimeReward());
    };
    PopupManager::instance().Show("purchaseFeedback", {this, onThanked}, {{"productId", productId}});
}

} // namespace rummage
