/*
 * Turns the decoration manager's state into the look and the tap of a home button. Init subscribes
 * to the manager's status, unlock and scene-loaded events, and these lead to a refresh of the
 * button. The button keeps no event state of its own except m_wasDone, which tells a change into
 * or out of DONE from other status changes. Open is static, so the start popup or the screen can
 * also be reached without a button object.
 */
#include "features/events/pictures/decoration/DecorationExpansionEventButton.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "home/HomePanel.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"

namespace rummage {
namespace {

using Status = RevealEventStatus;

DecorationExpansionEventManager& decoration()
{
    return DecorationExpansionEventManager::instance();
}

bool CanOpenScreen()
{
    return decoration().IsEventActive() && decoration().isCurrentEventLoad();
}

} // namespace

void DecorationExpansionEventButton::Init()
{
    EventButton::Init();
    decoration().OnStatusChanged.Subscribe(this, &DecorationExpansionEventButton::OnStatusChanged);
    decoration().OnUnlocked.Subscribe(this, &DecorationExpansionEventButton::OnEventChanged);
    decoration().OnEventLoaded.Subscribe(this, &DecorationExpansionEventButton::OnEventChanged);
    // Starts from the present status, so an event that is already finished does not count as a
    // change at the first notice.
    m_wasDone = decoration().status() == Status::DONE;
}

// Three answers: false when the feature is disabled, empty while the clock or an OFFLINE status
// leaves the matter undecided, otherwise whether the event can be opened or is shown locked.
std::optional<bool> DecorationExpansionEventButton::isEventOn() const
{
    if (!decoration().isEnabled())
        return false;
    if (!Clock::isReady() || decoration().status() == Status::OFFLINE)
        return std::nullopt;
    return CanOpenScreen() || decoration().shouldShowButtonLocked();
}

int DecorationExpansionEventButton::unlockLevel() const
{
    return decoration().unlockLevel();
}

std::optional<TimeSpan> DecorationExpansionEventButton::timeLeft() const
{
    const Status status = decoration().status();
    if (isLocked() || (status != Status::ACTIVE && status != Status::DONE))
        return std::nullopt;
    return decoration().timeRemaining();
}

// No notification while the popup or the screen is about to open by itself.
bool DecorationExpansionEventButton::forceHideNotification() const
{
    return decoration().IsGoingToShowPopup() || decoration().IsGoingToMoveToScreen();
}

void DecorationExpansionEventButton::OnStatusChanged()
{
    // The last colour bought moves the button among the finished events, once.
    const bool done = decoration().status() == Status::DONE;
    if (done != m_wasDone) {
        m_wasDone = done;
        RaiseOnChanged();
    }
    OnEventChanged();
}

void DecorationExpansionEventButton::Refresh()
{
    // A player who never opened the screen is invited in.
    const bool active = !isLocked() && decoration().status() == Status::ACTIVE;
    // Before the first purchase CanUseSomeStep is true even with no buckets, as that colour is
    // free.
    const bool canBuy = decoration().IsAnyStepAvailable() && decoration().CanUseSomeStep();
    Bind("DesignButton")
        ->setActive(active && (canBuy || !DecorationExpansionEventManager::entry().showedTutorialOverlay));
    RefreshGameObject();
}

void DecorationExpansionEventButton::Animate()
{
    const Status status = decoration().status();
    if (isLive() && (status == Status::ACTIVE || status == Status::OVER))
        PlayCollect(panel().collected(EARNINGS_KEY));
}

void DecorationExpansionEventButton::StartIdleAnimation()
{
    if (mainAnimator())
        mainAnimator()->Play("DecorationEventIconIdle");
}

void DecorationExpansionEventButton::OnClicked()
{
    Open(panel());
}

void DecorationExpansionEventButton::Open(HomePanel& panel)
{
    // HandleStartPopup marks the popup as seen and saves before it is shown, so the next call goes
    // on to the screen.
    if (decoration().HandleStartPopup()) {
        PopupManager::instance().Show(
            "decorationEventStart", {&panel, [&panel](bool canceled, const Params&) {
                                         // Asked again on closing, as the event may have ended
                                         // while the popup was open.
                                         if (!canceled && CanOpenScreen() && decoration().status() != Status::OFFLINE)
                                             panel.MoveToScreen(SCREEN_MOVE);
                                         panel.Refresh();
                                     }});
        return;
    }
    decoration().MarkScreenOrPopupShown();
    if (CanOpenScreen())
        panel.MoveToScreen(SCREEN_MOVE);
}

} // namespace rummage
