/*
 * Drives the home screen's daily bonus button from the manager's state. Update runs RefreshTimers,
 * which compares the pending reward with the badge on screen, and a tap goes to OpenDailyBonus.
 * The badge's own active flag is the memory of what was last shown, so it has to be compared
 * before it is set.
 */
#include "features/events/challenges/dailybonus/DailyBonusButton.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "features/events/challenges/dailybonus/DailyBonusFeature.h"
#include "features/events/challenges/dailybonus/DailyBonusManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

DailyBonusManager* manager()
{
    return DailyBonusManager::existing();
}

} // namespace

bool DailyBonusButton::isFeatureActive() const
{
    // Without a manager the button counts as inactive; the next two queries fall back to level 1
    // and the claimed priority.
    return manager() && manager()->isEnabled();
}

int DailyBonusButton::unlockLevel() const
{
    return manager() ? manager()->unlockLevel() : 1;
}

int DailyBonusButton::priority() const
{
    // A locked bonus ranks as available, because nothing has been claimed yet.
    const bool claimed = !manager() || (manager()->isUnlocked() && !manager()->hasRewardsPending());
    return GetButtonPriority(claimed ? "DAILY_BONUS_CLAIMED" : "DAILY_BONUS_AVAILABLE");
}

bool DailyBonusButton::forceHideNotification() const
{
    return isGoingToShowPopupOrScreen() || (manager() && manager()->isGoingToShowPopup());
}

void DailyBonusButton::Init()
{
    HomePanelButtonBase::Init();
    m_claimButton = Bind("ClaimButton");
    m_timerTag = Bind(tagName());
    m_timerText = Bind<Text>("DailyTimerText/Label");
}

void DailyBonusButton::Refresh()
{
    // The reset check goes first, so that the object refreshes from current progress.
    if (manager())
        manager()->Refresh(false);
    RefreshGameObject();
}

void DailyBonusButton::StartIdleAnimation()
{
    if (!mainAnimator())
        return;
    mainAnimator()->Rebind();
    mainAnimator()->Play(IDLE_STATE);
}

void DailyBonusButton::OnClicked()
{
    panel().ReportInteraction("button", "DailyBonusButton");
    OpenDailyBonus(panel());
}

void DailyBonusButton::Update()
{
    HomePanelButtonBase::Update();
    RefreshTimers();
}

void DailyBonusButton::RefreshTimers()
{
    if (isLocked()) {
        m_timerTag->setActive(false);
        // With the badge off, a reward pending at the unlock counts as new and plays the collect
        // animation.
        m_claimButton->setActive(false);
        return;
    }
    m_timerTag->setActive(true);
    if (!isActive())
        return;

    const bool pending = manager()->hasRewardsPending();
    if (!m_claimButton->isActive() && pending) {
        if (mainAnimator())
            mainAnimator()->Play(COLLECT_STATE);
        RaiseOnChanged();
    } else if (m_claimButton->isActive() && !pending) {
        RaiseOnChanged();
    }
    m_claimButton->setActive(pending);
    // Zero while a reward is pending. After today's claim it runs to midnight: at 21:30 it is 2 h
    // 30 min.
    const TimeSpan left = manager()->timeToNextClaim();
    // The countdown's tag goes with its text: while the badge shows, or with no time to count, there is neither.
    const bool counts = !pending && left != TimeSpan::MAX && Clock::isReady();
    m_timerTag->setActive(counts);
    if (counts)
        m_timerText->setText(TimeUtils::FormatTimeSpanMedium(left));
}

} // namespace rummage
