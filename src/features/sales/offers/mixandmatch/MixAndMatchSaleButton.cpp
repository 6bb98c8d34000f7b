/*
 * Turns the sale manager's state into what the home button shows and does. The button keeps no
 * state of its own here: its answers are read from the manager when asked, and the manager's two
 * events trigger OnSaleChanged.
 */
#include "features/sales/offers/mixandmatch/MixAndMatchSaleButton.h"

#include "features/sales/offers/mixandmatch/MixAndMatchSaleManger.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

MixAndMatchSaleManger& Sale()
{
    return MixAndMatchSaleManger::instance();
}

} // namespace

void MixAndMatchSaleButton::Init()
{
    SaleButton::Init();
    Sale().OnStatusChanged.Subscribe(this, &MixAndMatchSaleButton::OnSaleChanged);
    Sale().OnUnlocked.Subscribe(this, &MixAndMatchSaleButton::OnSaleChanged);
}

void MixAndMatchSaleButton::OnClicked()
{
    // A tap uses up the day's automatic opening too.
    const bool wasDue = Sale().HandlePopup();
    // A second tap on the same day finds HandlePopup false but still opens the screen, because the
    // sale is ACTIVE.
    if (!wasDue && Sale().status() != MixAndMatchSaleStatus::ACTIVE)
        return;
    HomePanel::ReportIcon(name());
    panel().MoveToScreen("mixAndMatchSale", {{"isFromMapIcon", true}});
}

int MixAndMatchSaleButton::unlockLevel() const
{
    return Sale().unlockLevel();
}

bool MixAndMatchSaleButton::forceHideNotification() const
{
    return Sale().IsGoingToShowPopup();
}

SaleButton::Status MixAndMatchSaleButton::status() const
{
    // OFFLINE is tested first because shouldShowButtonLocked can be true offline too, which would
    // otherwise show the button as ACTIVE.
    if (Sale().status() == MixAndMatchSaleStatus::OFFLINE)
        return Status::OFFLINE;
    return Sale().status() == MixAndMatchSaleStatus::ACTIVE || Sale().shouldShowButtonLocked() ? Status::ACTIVE
                                                                                               : Status::HIDDEN;
}

std::optional<TimeSpan> MixAndMatchSaleButton::countdown() const
{
    return Sale().timeRemaining();
}

} // namespace rummage
