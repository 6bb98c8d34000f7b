#include "features/sales/offers/endless/EndlessSaleButton.h"

#include "app/windows/PopupManager.h"
#include "features/sales/offers/endless/EndlessSaleManager.h"
#include "home/HomePanel.h"

namespace rummage {

void EndlessSaleButton::Init()
{
    SaleButton::Init();
    EndlessSaleManager::instance().OnStatusChanged.Subscribe(this, &EndlessSaleButton::OnSaleChanged);
    EndlessSaleManager::instance().OnUnlocked.Subscribe(this, &EndlessSaleButton::OnSaleChanged);
}

void EndlessSaleButton::OnClicked()
{
    if (status() != Status::ACTIVE)
        return;
    HomePanel::ReportIcon(name());
    PopupManager::instance().Show("endlessSale", {}, {{"isFromMapIcon", true}, {"seasonalID", std::string()}});
}

int EndlessSaleButton::unlockLevel() const
{
    return EndlessSaleManager::instance().unlockLevel();
}

bool EndlessSaleButton::forceHideNotification() const
{
    return EndlessSaleManager::instance().IsGoingToShowPopup();
}

SaleButton::Status EndlessSaleButton::status() const
{
    switch (EndlessSaleManager::instance().status()) {
    case EndlessSaleStatus::ACTIVE: return Status::ACTIVE;
    case EndlessSaleStatus::OFFLINE: return Status::OFFLINE;
    default: return Status::HIDDEN;
    }
}

std::optional<TimeSpan> EndlessSaleButton::countdown() const
{
    return EndlessSaleManager::instance().timeRemaining();
}

} // namespace rummage
