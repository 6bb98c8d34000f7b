/*
 * Keeps a sale's home-screen button in step with the status its subclass reports. Refresh loads
 * the icon, remembers the last online state and updates badge, label and visibility.
 */
#include "features/sales/storesales/widgets/SaleButton.h"

#include "engine/graphics/Text.h"
#include "features/sales/storesales/widgets/SaleTemplates.h"

namespace rummage {

bool SaleButton::isFeatureActive() const
{
    // A path without a visual means that its template could not be made.
    const bool lacksVisual = !m_visualPath.empty() && !m_visual;
    return !lacksVisual && (status() == Status::OFFLINE ? m_wasActiveOnline : status() == Status::ACTIVE);
}

std::optional<TimeSpan> SaleButton::timeLeft() const
{
    return isRunning() ? countdown() : std::nullopt;
}

void SaleButton::Refresh()
{
    LoadVisual(visualPath());
    // OFFLINE leaves the memory alone, so isFeatureActive can go on answering as before the
    // connection was lost.
    if (status() != Status::OFFLINE)
        m_wasActiveOnline = status() == Status::ACTIVE;

    const std::string discount = isRunning() ? discountText() : "";
    Bind("DiscountBadge")->setActive(!discount.empty());
    Bind<Text>("DiscountText")->setText(discount);
    if (!timeLeft())
        SetLabel(isRunning() ? label() : "");
    RefreshGameObject();
}

void SaleButton::OnSaleChanged()
{
    Refresh();
    RaiseOnChanged();
}

void SaleButton::LoadVisual(const std::string& path)
{
    if (path.empty() || path == m_visualPath)
        return;
    if (m_visual)
        m_visual->Destroy();
    // The path is kept even if the template is missing, so later refreshes do not try it again.
    m_visualPath = path;
    m_visual = InstantiateSaleTemplate(path, *Bind("Icon"));
}

} // namespace rummage
