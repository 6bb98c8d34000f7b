/*
 * Shows the challenge on the home screen and opens its popups. The button keeps no state of its
 * own: each answer is read from the manager, and the manager's status and unlock events trigger a
 * new look. Taps and automatic popups both pass through Open, which chooses between the start
 * popup and the board.
 */
#include "features/events/challenges/pearl/PearlChallengeRedesignButton.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

using Status = PearlChallengeStatus;

PearlChallengeRedesignManager& pearls()
{
    return PearlChallengeRedesignManager::instance();
}

// A popup can close when no home panel exists; then there is nothing to refresh.
void RefreshPanel()
{
    if (HomePanel* panel = HomePanel::existing())
        panel->RefreshButtons();
}

} // namespace

void PearlChallengeRedesignButton::Init()
{
    EventButton::Init();
    pearls().OnStatusChanged.Subscribe(this, &PearlChallengeRedesignButton::OnEventChanged);
    pearls().OnUnlocked.Subscribe(this, &PearlChallengeRedesignButton::OnEventChanged);
}

// Has three answers: on, off, and no value while the clock or the connection leaves the matter
// undecided.
std::optional<bool> PearlChallengeRedesignButton::isEventOn() const
{
    if (!pearls().isEnabled())
        return false;
    if (!Clock::isReady() || pearls().status() == Status::OFFLINE)
        return std::nullopt;
    // The time is checked as well, since the status stays ACTIVE after the end until the next
    // refresh changes it.
    const bool isRunning = pearls().status() == Status::ACTIVE && pearls().timeRemaining() > TimeSpan::ZERO;
    return pearls().shouldShowButton() && (isRunning || pearls().status() == Status::LOCKED);
}

int PearlChallengeRedesignButton::unlockLevel() const
{
    return pearls().unlockLevel();
}

std::optional<TimeSpan> PearlChallengeRedesignButton::timeLeft() const
{
    if (isLocked() || pearls().status() == Status::OFFLINE)
        return std::nullopt;
    return pearls().timeRemaining();
}

// Holds the badge back while a popup is about to open by itself.
bool PearlChallengeRedesignButton::forceHideNotification() const
{
    return pearls().IsGoingToShowReminderPopup() || pearls().IsGoingToShowStartPopup();
}

void PearlChallengeRedesignButton::Refresh()
{
    Bind("ClaimButton")->setActive(pearls().IsChallengeActive() && pearls().canPurchaseAtLeastOneItem());
    RefreshGameObject();
}

void PearlChallengeRedesignButton::Animate()
{
    PlayCollect(panel().collected(EARNINGS_KEY));
}

void PearlChallengeRedesignButton::OnClicked()
{
    if (pearls().status() != Status::OFFLINE)
        Open(true);
}

// The start popup is marked as seen before it is shown, so canceling it does not make it due
// again. Playing it through calls Open(false), which skips that branch and shows the board.
void PearlChallengeRedesignButton::Open(bool startPopupFirst)
{
    if (startPopupFirst && pearls().HandleStartEventPopup()) {
        PopupManager::instance().Show("pearlChallengeRedesignStart", {&pearls(), [](bool canceled, const Params&) {
                                                                          if (!canceled)
                                                                              Open(false);
                                                                          else
                                                                              RefreshPanel();
                                                                      }});
        return;
    }
    PopupManager::instance().Show("pearlChallengeRedesign", {&pearls(), [](bool, const Params&) { RefreshPanel(); }});
}

} // namespace rummage
