/*
 * Puts the custom endless sale on its button, reading each answer from the manager when asked and
 * holding no sale state here. Init subscribes to the manager's status and unlock events, and a tap
 * on an active sale opens the popup that the current edition names. The icon comes from that
 * edition, then from a valid running one, then from a fixed name.
 */
#include "features/sales/offers/endless/CustomEndlessSaleButton.h"

#include "app/windows/PopupManager.h"
#include "features/sales/offers/endless/CustomEndlessSaleManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

CustomEndlessSaleManager& Sale()
{
    return CustomEndlessSaleManager::instance();
}

} // namespace

void CustomEndlessSaleButton::Init()
{
    SaleButton::Init();
    Sale().OnStatusChanged.Subscribe(this, &CustomEndlessSaleButton::OnSaleChanged);
    Sale().OnUnlocked.Subscribe(this, &CustomEndlessSaleButton::OnSaleChanged);
}

void CustomEndlessSaleButton::OnClicked()
{
    // The second test also guards the popupName read below, since currentSale() can be null.
    if (status() != Status::ACTIVE || !Sale().currentSale())
        return;
    // A tap on a day when it would have opened by itself uses up that opening.
    Sale().HandleForceEventPopup();
    HomePanel::ReportIcon(name());
    PopupManager::instance().Show(Sale().currentSale()->popupName, {}, {{"isFromMapIcon", true}});
}

int CustomEndlessSaleButton::unlockLevel() const
{
    return Sale().unlockLevel();
}

bool CustomEndlessSaleButton::forceHideNotification() const
{
    return Sale().IsGoingToShowPopup();
}

SaleButton::Status CustomEndlessSaleButton::status() const
{
    switch (Sale().status()) {
    case CustomEndlessSaleStatus::ACTIVE: return Status::ACTIVE;
    case CustomEndlessSaleStatus::OFFLINE: return Status::OFFLINE;
    default: return Status::HIDDEN;
    }
}

std::optional<TimeSpan> CustomEndlessSaleButton::countdown() const
{
    return Sale().timeRemaining();
}

std::string CustomEndlessSaleButton::visualPath() const
{
    if (const CatalogueSale* sale = Sale().currentSale(); sale && !sale->buttonPath.empty())
        return sale->buttonPath;
    // A current edition with an empty path gives an empty answer here too; another edition's icon
    // can come back only when none is current.
    const std::string valid = Sale().validButtonPath();
    return valid.empty() ? "CustomEndlessSaleIcon" : valid;
}

} // namespace rummage
