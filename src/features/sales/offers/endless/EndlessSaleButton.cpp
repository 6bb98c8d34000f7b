/*
 * Puts the weekly endless sale on its button, with the popup and icon that an occasion's dress may
 * replace. Status, countdown and unlock level come from the manager, whose status and unlock
 * events Init subscribes to. The dress is asked for anew on each tap and each icon lookup, so
 * nothing here keeps an old one.
 */
#include "features/sales/offers/endless/EndlessSaleButton.h"

#include "app/windows/PopupManager.h"
#include "features/sales/offers/endless/EndlessSaleDress.h"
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
    const EndlessSaleDress dress = EndlessSaleDress::Current();
    // The popup alone decides this: a dress that brings only an icon still opens "endlessSale" and
    // passes an empty seasonalID, even if it has one.
    const bool isDressed = !dress.popupID.empty();
    PopupManager::instance().Show(isDressed ? dress.popupID : "endlessSale", {},
        {{"isFromMapIcon", true}, {"seasonalID", isDressed ? dress.seasonalID : std::string()}});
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

std::string EndlessSaleButton::visualPath() const
{
    const EndlessSaleDress dress = EndlessSaleDress::Current();
    // Judged apart from the popup, so a dress may change either one without the other.
    return dress.buttonIcon.empty() ? "EndlessSaleIcon" : dress.buttonIcon;
}

} // namespace rummage
