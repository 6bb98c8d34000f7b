/*
 * Turns the chest manager's status into what the home button shows and where a tap leads. The
 * manager's events make the button refresh, and its getters read the manager anew, so it holds no
 * copy of that state. A tap goes through Open, which tries the start popup first and only then
 * looks at the status.
 */
#include "features/teamchest/TeamChestButton.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "features/teamchest/TeamChestManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

using Status = TeamChestEventStatus;

TeamChestManager& chest()
{
    return TeamChestManager::instance();
}

} // namespace

void TeamChestButton::Init()
{
    EventButton::Init();
    chest().OnStatusChanged.Subscribe(this, &TeamChestButton::OnEventChanged);
    chest().OnUnlocked.Subscribe(this, &TeamChestButton::OnEventChanged);
    chest().OnDataChanged.Subscribe(this, &TeamChestButton::Refresh);
}

std::optional<bool> TeamChestButton::isEventOn() const
{
    if (!chest().isEnabled())
        return false;
    // Gives no answer, as opposed to false, while the clock or the connection cannot back the
    // status.
    if (!Clock::isReady() || chest().status() == Status::OFFLINE)
        return std::nullopt;
    const Status status = chest().status();
    return status == Status::ACTIVE || status == Status::COLLECTABLE || status == Status::ON_HOLD;
}

int TeamChestButton::unlockLevel() const
{
    return chest().unlockLevel();
}

std::optional<TimeSpan> TeamChestButton::timeLeft() const
{
    if (isLocked() || !chest().IsTeamChestActive())
        return std::nullopt;
    return chest().timeRemaining();
}

bool TeamChestButton::isGoingToShowPopupOrScreen() const
{
    // Both tests change nothing. HandleMoveToPopup would mark the popup as shown, so it must not
    // stand here.
    return chest().IsGoingToShowStartPopup() || chest().HandleMoveToScreen();
}

void TeamChestButton::Refresh()
{
    Bind("ClaimButton")->setActive(!isLocked() && chest().atLeastOneRewardAvailable());
    RefreshGameObject();
}

void TeamChestButton::Animate()
{
    Animate(panel().collected(EARNINGS_KEY));
}

void TeamChestButton::Animate(int keys)
{
    if (keys > 0 && isLive())
        PlayCollect(keys);
}

void TeamChestButton::OnClicked()
{
    Open(panel());
}

void TeamChestButton::Open(HomePanel& panel)
{
    // Tried first and once: when it gives true it has already saved the popup as shown, so the
    // popup has to follow.
    if (chest().HandleMoveToPopup()) {
        ShowStartPopup(panel, false);
        return;
    }
    const Status status = chest().status();
    // A chest that has ended with nothing left to claim opens nothing, while a running one opens
    // the screen in either case.
    if (status == Status::ACTIVE || (status == Status::COLLECTABLE && chest().atLeastOneRewardAvailable()))
        panel.MoveToScreen("teamChest");
    else if (status == Status::ON_HOLD)
        ShowStartPopup(panel, true);
}

void TeamChestButton::ShowStartPopup(HomePanel& panel, bool isCallToAction)
{
    PopupManager::instance().Show(TeamChestManager::START_POPUP,
        {&panel,
            [&panel, isCallToAction](bool canceled, const Params&) {
                if (!canceled && isCallToAction)
                    HomePanel::OnJoinTeamPressed.Raise();
                else if (!canceled)
                    panel.MoveToScreen("teamChest");
                panel.Refresh();
            }},
        {{"isCallToAction", isCallToAction}});
}

} // namespace rummage
