/*
 * Shows the food truck sale on the home screen by translating the manager's status into that of a
 * sale button. Changes of status and the unlock arrive by subscription, while the claim mark is
 * worked out anew in each Update.
 */
#include "features/sales/offers/foodtruck/FoodTruckSaleButton.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "features/sales/offers/foodtruck/FoodTruckSaleManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

FoodTruckSaleManager& Sale()
{
    return FoodTruckSaleManager::instance();
}

} // namespace

void FoodTruckSaleButton::Init()
{
    SaleButton::Init();
    m_claimButton = Bind("ClaimButton");
    Sale().OnStatusChanged.Subscribe(this, &FoodTruckSaleButton::OnSaleChanged);
    Sale().OnUnlocked.Subscribe(this, &FoodTruckSaleButton::OnSaleChanged);
    Refresh();
}

void FoodTruckSaleButton::OnClicked()
{
    // Without a clock the tap is dropped, and no interaction is reported.
    if (!Clock::isReady())
        return;
    panel().ReportInteraction("button", name());
    PopupManager::instance().Show("foodTruckSalePopup");
}

int FoodTruckSaleButton::unlockLevel() const
{
    return Sale().unlockLevel();
}

bool FoodTruckSaleButton::forceHideNotification() const
{
    return Sale().IsGoingToShowPopup(false);
}

SaleButton::Status FoodTruckSaleButton::status() const
{
    switch (Sale().status()) {
    case FoodTruckSaleStatus::OFFLINE: return Status::OFFLINE;
    case FoodTruckSaleStatus::LOCKED: return Status::HIDDEN;
    default:
        // A sale that is not active still shows its button while its window runs and the final
        // reward is unclaimed.
        return Sale().status() == FoodTruckSaleStatus::ACTIVE || Sale().shouldShowButtonLocked() ? Status::ACTIVE
                                                                                                 : Status::HIDDEN;
    }
}

std::optional<TimeSpan> FoodTruckSaleButton::countdown() const
{
    // Never empty: outside an active sale it is a countdown of zero.
    return Sale().timeRemaining();
}

void FoodTruckSaleButton::Update()
{
    SaleButton::Update();
    const FoodTruckSaleStatus saleStatus = Sale().status();
    // The step is saved and may say "ready" while the sale is offline or locked, so the status is
    // tested too.
    const bool isOnline = saleStatus == FoodTruckSaleStatus::ACTIVE || saleStatus == FoodTruckSaleStatus::OVER;
    m_claimButton->setActive(isOnline && Sale().IsReadyToClaim());
}

} // namespace rummage
