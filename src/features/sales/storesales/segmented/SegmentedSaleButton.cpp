/*
 * Shows the manager's current sale as a home button and opens its overlay on a click. The sale is
 * looked up at each call and not kept, and the subscription made in Init() tells the button when
 * it may have changed. countdown() and discountText() need a current sale, which an ACTIVE
 * status() implies.
 */
#include "features/sales/storesales/segmented/SegmentedSaleButton.h"

#include "features/sales/storesales/segmented/SegmentedBadgeOptions.h"
#include "features/sales/storesales/segmented/SegmentedSaleOffer.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

const SegmentedSale* CurrentSale()
{
    return SegmentedSaleManager::instance().currentSale().get();
}

} // namespace

void SegmentedSaleButton::Init()
{
    SaleButton::Init();
    SegmentedSaleManager::instance().OnStatusChanged.Subscribe(this, &SegmentedSaleButton::OnSaleChanged);
}

void SegmentedSaleButton::OnClicked()
{
    if (status() != Status::ACTIVE)
        return;
    // Called for its side effect: if the automatic overlay is due, this click counts as its
    // showing, so it does not open again by itself right after.
    SegmentedSaleManager::instance().HandlePopup();
    HomePanel::ReportIcon(name());
    SegmentedSaleOffer::ShowOverlay(panel(), true);
}

int SegmentedSaleButton::unlockLevel() const
{
    return CurrentSale() ? CurrentSale()->data().minimumLevel : 1;
}

bool SegmentedSaleButton::forceHideNotification() const
{
    return SegmentedSaleManager::instance().IsGoingToShowPopup();
}

SaleButton::Status SegmentedSaleButton::status() const
{
    // IsActive() goes first, as without an active sale there may be no current one to ask.
    const bool isShown = SegmentedSaleManager::instance().IsActive() && CurrentSale()->ShouldShowOnMap();
    return isShown ? Status::ACTIVE : Status::HIDDEN;
}

std::optional<TimeSpan> SegmentedSaleButton::countdown() const
{
    const SegmentedSaleData& data = CurrentSale()->data();
    return data.showTimerOnBtn || data.showDiscountOnBtn ? std::optional(CurrentSale()->timeRemaining()) : std::nullopt;
}

std::string SegmentedSaleButton::discountText() const
{
    return SegmentedBadgeOptions::ButtonDiscountText(CurrentSale()->data().offPercent);
}

std::string SegmentedSaleButton::visualPath() const
{
    return CurrentSale() ? CurrentSale()->uiSet().button : "";
}

} // namespace rummage
