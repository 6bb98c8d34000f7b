/*
 * Ties the home screen's sale button to the seasonal event manager. The button keeps no state of
 * its own and asks the manager anew for its status, countdown and look. The start and end signals
 * of events, and the callback given to the sale popup, all lead to OnSaleChanged.
 */
#include "features/events/orders/calendar/SeasonalEventSaleButton.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "features/events/orders/calendar/SeasonalEventManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

SeasonalEventManager& seasonal()
{
    return SeasonalEventManager::instance();
}

} // namespace

void SeasonalEventSaleButton::Init()
{
    SaleButton::Init();
    SeasonalEventManager::OnStarted.Subscribe(this, [this](const SeasonalEventProperties&) { OnSaleChanged(); });
    SeasonalEventManager::OnEnded.Subscribe(this, [this](const SeasonalEventProperties&) { OnSaleChanged(); });
}

void SeasonalEventSaleButton::OnClicked()
{
    // A tap can come after the sale has ended, and below this check current() is used without a
    // null test.
    if (!seasonal().IsSaleActive())
        return;
    seasonal().HandleSalePopup();
    HomePanel::ReportIcon(name());
    PopupManager::instance().Show(
        seasonal().current()->salePopupID, {this, [this] { OnSaleChanged(); }}, {{"isFromMapIcon", true}});
}

int SeasonalEventSaleButton::unlockLevel() const
{
    return seasonal().unlockLevel();
}

bool SeasonalEventSaleButton::forceHideNotification() const
{
    return seasonal().IsGoingToShowPopup();
}

SaleButton::Status SeasonalEventSaleButton::status() const
{
    if (!seasonal().initialized())
        return Status::HIDDEN;
    // The order of the checks decides the answer: an uninitialised manager hides the button even
    // while the clock is not ready.
    if (!Clock::isReady())
        return Status::OFFLINE;
    return seasonal().isSaleValid() ? Status::ACTIVE : Status::HIDDEN;
}

std::optional<TimeSpan> SeasonalEventSaleButton::countdown() const
{
    return seasonal().timeRemainingForSale();
}

std::string SeasonalEventSaleButton::visualPath() const
{
    const SeasonalEventProperties* event = seasonal().current();
    return event ? event->saleButtonPrefab : "";
}

} // namespace rummage
