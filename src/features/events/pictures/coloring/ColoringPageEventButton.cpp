/*
 * Ties the home screen's button to the colouring event: the manager's signals refresh it, and a
 * click leads to the start popup or straight to the event's screen. Its visibility, time and
 * notification mark are worked out from the manager's status on each request. The one thing it
 * remembers is m_didChangeToDone, which changes its priority. Open and MoveToScreen need only a
 * panel, so the popup's callback can go on without the button.
 */
#include "features/events/pictures/coloring/ColoringPageEventButton.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "home/HomePanel.h"
#include "profile/pictures/ProfileColoringPageEvent.h"

namespace rummage {
namespace {

using Status = RevealEventStatus;

ColoringPageEventManager& coloring()
{
    return ColoringPageEventManager::instance();
}

bool IsVisibleByStatus(Status status)
{
    return (status == Status::ACTIVE || status == Status::DONE) && coloring().isCurrentEventLoad();
}

} // namespace

void ColoringPageEventButton::Init()
{
    EventButton::Init();
    coloring().OnStatusChanged.Subscribe(this, &ColoringPageEventButton::OnStatusChanged);
    coloring().OnUnlocked.Subscribe(this, &ColoringPageEventButton::OnEventChanged);
    coloring().OnEventLoaded.Subscribe(this, &ColoringPageEventButton::OnEventChanged);
    // A page that was already done at this point gets its late place from the start, without a
    // status change to announce it.
    m_didChangeToDone = coloring().status() == Status::DONE;
}

// Gives three answers: false when the event is disabled, none while the clock or the status cannot
// tell yet, and otherwise whether to show the button, which includes the locked preview.
std::optional<bool> ColoringPageEventButton::isEventOn() const
{
    if (!coloring().isEnabled())
        return false;
    if (!Clock::isReady() || coloring().status() == Status::OFFLINE)
        return std::nullopt;
    return IsVisibleByStatus(coloring().status()) || coloring().shouldShowButtonLocked();
}

int ColoringPageEventButton::unlockLevel() const
{
    return coloring().unlockLevel();
}

int ColoringPageEventButton::priority() const
{
    // The finished page's priority is outside the order: its button sorts after all others.
    return m_didChangeToDone ? GetButtonPriority("COLORING_PAGE_EVENT_DONE") : EventButton::priority();
}

std::optional<TimeSpan> ColoringPageEventButton::timeLeft() const
{
    if (isLocked() || !IsVisibleByStatus(coloring().status()))
        return std::nullopt;
    return coloring().timeRemaining();
}

bool ColoringPageEventButton::isGoingToShowPopupOrScreen() const
{
    return coloring().isGoingToShowPopup();
}

bool ColoringPageEventButton::forceHideNotification() const
{
    return coloring().isGoingToShowPopup() || coloring().IsGoingToMoveToScreen();
}

void ColoringPageEventButton::OnStatusChanged()
{
    // The last tier done moves the button among the finished events, for the rest of the run.
    if (!m_didChangeToDone && coloring().status() == Status::DONE) {
        // Set before the signal, so that a listener asking for priority() already gets the
        // finished one.
        m_didChangeToDone = true;
        RaiseOnChanged();
    }
    OnEventChanged();
}

void ColoringPageEventButton::Refresh()
{
    const Status status = coloring().status();
    const bool live = !isLocked() && (status == Status::ACTIVE || status == Status::DONE);
    const bool canBuy = coloring().AreColorsLeftToBuy() && coloring().CanBuyColor();
    // The mark shows while a colour can be bought, and also until the tutorial overlay has been
    // seen, even if nothing is affordable. A finished page still counts, as colours may be left to
    // buy.
    Bind("DesignButton")->setActive(live && (canBuy || !ColoringPageEventManager::entry().showedTutorialOverlay));
    RefreshGameObject();
}

void ColoringPageEventButton::Animate()
{
    const Status status = coloring().status();
    if (status == Status::ACTIVE || status == Status::DONE)
        PlayCollect(panel().collected(EARNINGS_KEY));
}

void ColoringPageEventButton::OnClicked()
{
    Open(panel(), "button");
}

void ColoringPageEventButton::Open(HomePanel& panel, std::string_view uiType)
{
    // False means that there is no popup to show, and the move follows at once; otherwise it waits
    // for the player's answer.
    if (!coloring().HandlePopup()) {
        coloring().HandleMoveToScreen();
        MoveToScreen(panel, uiType);
        return;
    }
    // The callback holds the panel by reference, so the panel has to outlive the popup. Cancelling
    // only refreshes it.
    PopupManager::instance().Show(START_POPUP, {&panel, [&panel](bool canceled, const Params&) {
                                                    if (canceled)
                                                        panel.Refresh();
                                                    else
                                                        MoveToScreen(panel, "forcePopup");
                                                }});
}

void ColoringPageEventButton::MoveToScreen(HomePanel& panel, std::string_view uiType)
{
    // Checked here, at the moment of the move, because the event can end while the popup is open.
    // The interaction is reported only after this test, so a refused move is not counted.
    if (coloring().status() == Status::OVER || !coloring().isCurrentEventLoad())
        return;
    panel.ReportInteraction(uiType, "coloringPageEvent");
    panel.MoveToScreen(SCREEN_MOVE);
}

} // namespace rummage
