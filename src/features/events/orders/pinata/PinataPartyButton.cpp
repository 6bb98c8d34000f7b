/*
 * Keeps the home panel's pinata party button in step with the event and decides where a press
 * leads. Changes of status, unlocking or the wallet refresh the button, which shows a claim mark,
 * a last chance mark or the time left. Open goes either straight to the screen or through the
 * start popup.
 */
#include "features/events/orders/pinata/PinataPartyButton.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

using Status = PinataPartyStatus;

PinataPartyManager& party()
{
    return PinataPartyManager::instance();
}

void OpenScreen(HomePanel& panel)
{
    panel.MoveToScreen("pinataParty");
}

} // namespace

void PinataPartyButton::Init()
{
    EventButton::Init();
    party().OnStatusChanged.Subscribe(this, &PinataPartyButton::OnEventChanged);
    party().OnUnlocked.Subscribe(this, &PinataPartyButton::OnEventChanged);
    PinataPartyManager::OnWalletAmountUpdated.Subscribe(this, &PinataPartyButton::Refresh);
}

// Has three answers: false when the feature is disabled, nothing while the clock is not ready or
// the party is offline, and otherwise whether the button belongs on the panel, locked or not.
std::optional<bool> PinataPartyButton::isEventOn() const
{
    if (!party().isEnabled())
        return false;
    if (!Clock::isReady() || party().status() == Status::OFFLINE)
        return std::nullopt;
    const Status status = party().status();
    return status == Status::ACTIVE || status == Status::LAST_CHANCE || party().shouldShowButtonLocked();
}

int PinataPartyButton::unlockLevel() const
{
    return party().unlockLevel();
}

bool PinataPartyButton::isGoingToShowPopupOrScreen() const
{
    return isActive() && party().canHitPinata();
}

bool PinataPartyButton::showsBadge() const
{
    // An affordable pinata counts only while the event is ACTIVE; the last chance shows a badge on
    // its own account.
    const bool canClaim = party().status() == Status::ACTIVE && party().canHitPinata();
    return !isLocked() && (canClaim || party().isLastChanceActive());
}

std::optional<TimeSpan> PinataPartyButton::timeLeft() const
{
    // The badge takes precedence over the time left, so an active event shows no timer while a
    // pinata can be hit.
    if (isLocked() || party().status() != Status::ACTIVE || showsBadge())
        return std::nullopt;
    return party().timeRemaining();
}

void PinataPartyButton::Refresh()
{
    const bool lastChance = !isLocked() && party().isLastChanceActive();
    // The last chance also makes showsBadge true, so it is excluded here to keep the two marks
    // from showing together.
    Bind("ClaimButton")->setActive(showsBadge() && !lastChance);
    Bind("LastChanceButton")->setActive(lastChance);
    RefreshGameObject();
}

void PinataPartyButton::Animate()
{
    // Bats collected are animated only on a live button of an ACTIVE event, so none fly during the
    // last chance.
    const int bats = panel().collected(EARNINGS_KEY);
    if (bats > 0 && isLive() && party().status() == Status::ACTIVE)
        PlayCollect(bats);
}

void PinataPartyButton::StartIdleAnimation()
{
    if (party().isUnlocked() && mainAnimator())
        mainAnimator()->Play("Idle");
}

void PinataPartyButton::OnClicked()
{
    Open(panel());
}

// Does nothing when offline. With no popup due, the screen opens only in the last chance or when
// the bat streak is known to be active.
void PinataPartyButton::Open(HomePanel& panel)
{
    PinataPartyManager& manager = party();
    if (manager.status() == Status::OFFLINE)
        return;
    if (!manager.IsGoingToShowPopup()) {
        if (manager.isLastChanceActive() || manager.IsBatStreakKnownAsActive())
            OpenScreen(panel);
        return;
    }
    // The introduction was already seen, so the pending popup is marked as handled and the screen
    // opens directly.
    if (manager.isIntroShown()) {
        manager.HandlePopup();
        return OpenScreen(panel);
    }
    PopupManager::instance().Show("pinataPartyStartPopup", {&panel, [&panel](bool canceled, const Params&) {
                                                                if (canceled)
                                                                    return panel.Refresh();
                                                                // Set only when the player accepts; after a cancel
                                                                // the introduction still counts as not shown.
                                                                party().setIntroShown();
                                                                OpenScreen(panel);
                                                            }});
}

} // namespace rummage
