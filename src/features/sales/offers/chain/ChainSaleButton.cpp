/*
 * Presents the chain sale's state as a home screen button: status, countdown, unlock level and
 * icon are read from ChainSaleManager on request, and no copy is kept here. The manager's status
 * and unlock events lead to OnSaleChanged, and a click opens the popup.
 */
#include "features/sales/offers/chain/ChainSaleButton.h"

#include "features/sales/offers/chain/ChainSaleFeature.h"
#include "features/sales/offers/chain/ChainSaleManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

ChainSaleManager& Sale()
{
    return ChainSaleManager::instance();
}

} // namespace

void ChainSaleButton::Init()
{
    SaleButton::Init();
    Sale().OnStatusChanged.Subscribe(this, &ChainSaleButton::OnSaleChanged);
    Sale().OnUnlocked.Subscribe(this, &ChainSaleButton::OnSaleChanged);
}

void ChainSaleButton::OnClicked()
{
    if (status() != Status::ACTIVE)
        return;
    HomePanel::ReportIcon(name());
    OpenChainSalePopup(true);
}

int ChainSaleButton::unlockLevel() const
{
    return Sale().unlockLevel();
}

SaleButton::Status ChainSaleButton::status() const
{
    switch (Sale().status()) {
    case ChainSaleStatus::ACTIVE: return Status::ACTIVE;
    case ChainSaleStatus::OFFLINE: return Status::OFFLINE;
    // Any status other than active or offline hides the button, including one added later.
    default: return Status::HIDDEN;
    }
}

std::optional<TimeSpan> ChainSaleButton::countdown() const
{
    return Sale().timeRemaining();
}

std::string ChainSaleButton::visualPath() const
{
    const std::string path = Sale().buttonVisualPath();
    // An empty path can mean no running sale or a sale without its own icon.
    return path.empty() ? "ChainSaleIcon" : path;
}

} // namespace rummage
