/*
 * Shows the current flash sale on the home screen, with the look, countdown and discount that
 * belong to it. It keeps no copy of the sale: each answer is asked of the manager anew, and
 * OnStatusChanged tells it when those answers may differ.
 */
#include "features/sales/storesales/flash/FlashSaleButton.h"

#include "features/sales/storesales/flash/FlashSaleManager.h"
#include "features/sales/storesales/flash/FlashSaleOffer.h"
#include "home/HomePanel.h"

namespace rummage {

void FlashSaleButton::Init()
{
    SaleButton::Init();
    FlashSaleManager::instance().OnStatusChanged.Subscribe(this, &FlashSaleButton::OnSaleChanged);
}

void FlashSaleButton::OnClicked()
{
    if (status() != Status::ACTIVE)
        return;
    // Called for its record of the level, not for its answer: an overlay that was due counts as
    // shown and does not open by itself right after this one.
    FlashSaleManager::instance().HandlePopup();
    HomePanel::ReportIcon(name());
    FlashSaleOffer::ShowOverlay(panel());
}

int FlashSaleButton::unlockLevel() const
{
    return FlashSaleManager::instance().unlockLevel();
}

bool FlashSaleButton::forceHideNotification() const
{
    return FlashSaleManager::instance().IsGoingToShowPopup();
}

SaleButton::Status FlashSaleButton::status() const
{
    const FlashSaleManager& manager = FlashSaleManager::instance();
    // Without a current sale, or with one that names no button template, there is nothing to draw,
    // so this comes before the offline state.
    if (visualPath().empty())
        return Status::HIDDEN;
    if (manager.status() == FlashSaleManager::Status::OFFLINE)
        return Status::OFFLINE;
    return manager.isStateActive() ? Status::ACTIVE : Status::HIDDEN;
}

std::optional<TimeSpan> FlashSaleButton::countdown() const
{
    return FlashSaleManager::instance().timeRemaining();
}

std::string FlashSaleButton::discountText() const
{
    return FlashSaleManager::instance().currentSale()->DiscountText("flashSaleOverlayMore");
}

std::string FlashSaleButton::visualPath() const
{
    const FlashSale* sale = FlashSaleManager::instance().currentSale();
    return sale ? sale->buttonPath : "";
}

} // namespace rummage
