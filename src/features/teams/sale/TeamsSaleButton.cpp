/*
 * Keeps the home button in step with the sale's status, which it reads from the manager. Sale
 * events and language changes repaint it through Refresh, which records the status it has shown;
 * Update compares that with the current one in each frame and either repaints or just rewrites the
 * countdown. A tap opens the popup only while the sale is active.
 */
#include "features/teams/sale/TeamsSaleButton.h"

#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

TeamsSaleManager& Sale()
{
    return TeamsSaleManager::instance();
}

} // namespace

void TeamsSaleButton::Init()
{
    HomePanelButtonBase::Init();
    m_timer = Bind("Timer");
    m_timerText = Bind<Text>("TimerText");
    Sale().OnStatusChanged.Subscribe(this, &TeamsSaleButton::OnSaleChanged);
    Sale().OnUnlocked.Subscribe(this, &TeamsSaleButton::OnSaleChanged);
    // A new language changes only the texts, so this repaints without raising the change event
    // that OnSaleChanged sends.
    StringManager::OnLanguageChanged.Subscribe(this, [this] { Refresh(); });
}

// Refresh comes first, so that listeners find the button already in its new state.
void TeamsSaleButton::OnSaleChanged()
{
    Refresh();
    RaiseOnChanged();
}

void TeamsSaleButton::Refresh()
{
    m_displayedStatus = Sale().status();
    SetLabel({});
    RefreshGameObject();
    m_timer->setActive(!isLocked() && m_displayedStatus != TeamsSaleStatus::OFFLINE);
    if (m_displayedStatus == TeamsSaleStatus::ACTIVE)
        WriteTimer();
}

void TeamsSaleButton::Update()
{
    HomePanelButtonBase::Update();
    // Catches a status that changed without an event reaching the button. Refresh writes the
    // countdown itself, hence the else.
    if (Sale().status() != m_displayedStatus)
        Refresh();
    else if (m_displayedStatus == TeamsSaleStatus::ACTIVE)
        WriteTimer();
}

void TeamsSaleButton::WriteTimer()
{
    m_timerText->setText(TimeUtils::FormatTimeSpanMedium(Sale().timeRemaining()));
}

bool TeamsSaleButton::isFeatureActive() const
{
    const TeamsSaleManager& sale = Sale();
    // OFFLINE does not tell whether the sale runs, so the last status known online decides:
    // offline after ACTIVE keeps the button, offline after OVER keeps it away.
    const bool wasActive
        = sale.status() == TeamsSaleStatus::OFFLINE && sale.lastOnlineStatus() == TeamsSaleStatus::ACTIVE;
    return sale.isEnabled() && (sale.status() == TeamsSaleStatus::ACTIVE || wasActive);
}

void TeamsSaleButton::OnClicked()
{
    // The button can still be on screen while the sale is offline; a tap then does nothing and is
    // not reported.
    if (Sale().status() != TeamsSaleStatus::ACTIVE)
        return;
    HomePanel::ReportIcon(name());
    PopupManager::instance().Show("teamsSale", {&panel(), &HomePanel::RefreshButtons}, {{"isFromMapIcon", true}});
}

int TeamsSaleButton::unlockLevel() const
{
    return Sale().unlockLevel();
}

bool TeamsSaleButton::forceHideNotification() const
{
    return Sale().IsGoingToShowPopup(false);
}

bool TeamsSaleButton::isVisibleForAnimation() const
{
    // Stricter than isFeatureActive: a button kept through an offline spell stays in place but
    // does not count as visible for animation.
    return isActive() && Sale().status() != TeamsSaleStatus::OFFLINE;
}

void TeamsSaleButton::StartIdleAnimation()
{
    if (Animator* animator = mainAnimator())
        animator->Play("TeamSaleButtonIconIdle");
}

} // namespace rummage
