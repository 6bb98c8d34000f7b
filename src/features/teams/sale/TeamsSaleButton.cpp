#include "features/teams/sale/TeamsSaleButton.h"

#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "engine/animation/Animator.h"
#include "features/teams/sale/TeamsSaleManager.h"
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
    Sale().OnStatusChanged.Subscribe(this, &TeamsSaleButton::OnSaleChanged);
    Sale().OnUnlocked.Subscribe(this, &TeamsSaleButton::OnSaleChanged);
    StringManager::OnLanguageChanged.Subscribe(this, [this] { Refresh(); });
}

void TeamsSaleButton::OnSaleChanged()
{
    Refresh();
    RaiseOnChanged();
}

bool TeamsSaleButton::isFeatureActive() const
{
    const TeamsSaleManager& sale = Sale();
    const bool wasActive
        = sale.status() == TeamsSaleStatus::OFFLINE && sale.lastOnlineStatus() == TeamsSaleStatus::ACTIVE;
    return sale.isEnabled() && (sale.status() == TeamsSaleStatus::ACTIVE || wasActive);
}

void TeamsSaleButton::OnClicked()
{
    if (Sale().status() != TeamsSaleStatus::ACTIVE)
        return;
    HomePanel::ReportIcon(name());
    PopupManager::instance().Show("teamsSale", {}, {{"isFromMapIcon", true}});
}

int TeamsSaleButton::unlockLevel() const
{
    return Sale().unlockLevel();
}

std::optional<TimeSpan> TeamsSaleButton::timeLeft() const
{
    if (Sale().status() != TeamsSaleStatus::ACTIVE || isLocked())
        return {};
    return Sale().timeRemaining();
}

bool TeamsSaleButton::forceHideNotification() const
{
    return Sale().IsGoingToShowPopup(false);
}

bool TeamsSaleButton::isVisibleForAnimation() const
{
    return isActive() && Sale().status() != TeamsSaleStatus::OFFLINE;
}

void TeamsSaleButton::StartIdleAnimation()
{
    if (Animator* animator = mainAnimator())
        animator->Play("TeamSaleButtonIconIdle");
}

} // namespace rummage
