#include "features/sales/offers/star/StarSaleButton.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "features/sales/offers/star/StarSaleManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

StarSaleManager& Sale()
{
    return StarSaleManager::instance();
}

} // namespace

void StarSaleButton::Init()
{
    SaleButton::Init();
    Sale().OnStatusChanged.Subscribe(this, &StarSaleButton::OnSaleChanged);
}

void StarSaleButton::OnClicked()
{
    HomePanel::ReportIcon("starsOffer");
    PopupManager::instance().Show("starSalePopup");
}

int StarSaleButton::unlockLevel() const
{
    return Sale().unlockLevel();
}

bool StarSaleButton::isGoingToShowPopupOrScreen() const
{
    return Sale().IsGoingToShowPopup();
}

bool StarSaleButton::forceHideNotification() const
{
    return !Sale().HasNewClaimableTiers();
}

void StarSaleButton::Animate()
{
    // The stars count up only when the victory counted them.
    if (isActive() && Sale().shouldAnimateStars() && Sale().status() == StarSaleStatus::ACTIVE && !isLocked())
        PlayCollect(panel().collected("stars"));
}

void StarSaleButton::Update()
{
    SaleButton::Update();
    // The dot is for tiers that have become claimable since the popup last showed them, whatever the day's dot.
    Bind("NotificationIcon")->setActive(Sale().HasNewClaimableTiers() && !isLocked() && Clock::isReady());
}

SaleButton::Status StarSaleButton::status() const
{
    switch (Sale().status()) {
    case StarSaleStatus::ACTIVE: return Status::ACTIVE;
    case StarSaleStatus::OFFLINE: return Status::OFFLINE;
    default: return Status::HIDDEN;
    }
}

std::optional<TimeSpan> StarSaleButton::countdown() const
{
    return Sale().timeRemaining();
}

} // namespace rummage
