/*
 * Mirrors the sale manager on the home screen: its two events lead to OnSaleChanged, while status,
 * countdown and unlock level are read from the manager at each call, with no copy kept here.
 */
#include "features/sales/offers/pickone/PickOneSaleButton.h"

#include "app/windows/PopupManager.h"
#include "features/sales/offers/pickone/PickOneSaleManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

PickOneSaleManager& Sale()
{
    return PickOneSaleManager::instance();
}

} // namespace

void PickOneSaleButton::Init()
{
    SaleButton::Init();
    Sale().OnStatusChanged.Subscribe(this, &PickOneSaleButton::OnSaleChanged);
    Sale().OnUnlocked.Subscribe(this, &PickOneSaleButton::OnSaleChanged);
}

void PickOneSaleButton::OnClicked()
{
    // An offline sale keeps its icon, but a tap neither reports nor opens anything.
    if (Sale().status() == PickOneSaleStatus::OFFLINE)
        return;
    HomePanel::ReportIcon(name());
    PopupManager::instance().Show("pickOneSale", {}, {{"isFromMapIcon", true}});
}

int PickOneSaleButton::unlockLevel() const
{
    return Sale().unlockLevel();
}

SaleButton::Status PickOneSaleButton::status() const
{
    switch (Sale().status()) {
    case PickOneSaleStatus::ACTIVE: return Status::ACTIVE;
    case PickOneSaleStatus::OFFLINE: return Status::OFFLINE;
    // Any other status, such as OVER, takes the icon away.
    default: return Status::HIDDEN;
    }
}

std::optional<TimeSpan> PickOneSaleButton::countdown() const
{
    return Sale().timeRemaining();
}

} // namespace rummage
