/*
 * Shows the double pack's button while the manager allows it, and opens the popup on a click.
 */
#include "features/sales/storesales/doublepack/SaleHomePanelButton.h"

#include "app/strings/StringManager.h"
#include "base/Clock.h"

#include "features/sales/storesales/doublepack/InAppPurchaseOfferManager.h"
#include <utility>

namespace rummage {
namespace {

constexpr int DISCOUNT_PERCENT = 45;

} // namespace

void SaleHomePanelButton::OnClicked()
{
    if (status() != Status::ACTIVE)
        return;
    // The answer is not needed, as a click opens the popup in any case. The call marks a due popup
    // as shown, so that it does not open by itself again at this level.
    InAppPurchaseOfferManager::instance().HandleOffer();
    InAppPurchaseOfferManager::ShowPopup();
}

int SaleHomePanelButton::unlockLevel() const
{
    return InAppPurchaseOfferManager::buttonUnlockLevel();
}

bool SaleHomePanelButton::forceHideNotification() const
{
    return InAppPurchaseOfferManager::instance().IsGoingToShowPopup();
}

SaleButton::Status SaleHomePanelButton::status() const
{
    return InAppPurchaseOfferManager::IsMapButtonAvailable() ? Status::ACTIVE : Status::HIDDEN;
}

void SaleHomePanelButton::Update()
{
    SaleButton::Update();
    // The label depends on the clock, so the button is redrawn when the clock becomes ready or
    // stops being so.
    if (std::exchange(m_wasOnline, Clock::isReady()) != Clock::isReady())
        Refresh();
}

std::string SaleHomePanelButton::label() const
{
    return Clock::isReady() ? StringManager::FormatString("mainScreenSale", DISCOUNT_PERCENT) : "";
}

} // namespace rummage
