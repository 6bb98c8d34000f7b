/*
 * Connects a recurring sale to the places that show and sell it. The button reads the manager's
 * status live, while the overlay and the carousels get an offer object that wraps the manager.
 * FillRecurringSaleSlots leaves closures in the hooks that hold a reference to the manager, so it
 * must live for as long as they may be called.
 */
#include "features/sales/storesales/recurring/RecurringSaleWidgets.h"

#include "features/sales/storesales/carousel/SaleElements.h"
#include "features/sales/storesales/segmented/SegmentedBadgeOptions.h"
#include "features/sales/storesales/widgets/SaleOverlay.h"
#include "gameflow/revive/ReviveHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

class RecurringSaleOffer : public SaleOffer {
public:
    // The product id is copied here, so that isOver can tell this window's product from a later
    // one.
    explicit RecurringSaleOffer(RecurringSaleManager& sale) : m_sale(sale), m_productId(sale.productID()) { }

    std::string productId() const override { return m_productId; }
    PurchaseContext context(bool isFromMapIcon) const override { return m_sale.AsEngineAnalytics(isFromMapIcon); }
    std::optional<TimeSpan> timeLeft() const override
    {
        // An inactive sale gives no time at all, where timeRemaining alone would give zero.
        return m_sale.IsActive() ? std::optional(m_sale.timeRemaining()) : std::nullopt;
    }
    bool isOver() const override
    {
        // After a long time in the background, the next window may have opened with another product.
        return m_sale.status() == RecurringSaleManager::Status::NON_ACTIVE || m_sale.productID() != m_productId;
    }
    void OnPurchased() override { m_sale.OnPurchase(); }

private:
    RecurringSaleManager& m_sale;
    std::string m_productId;
};

void OpenOverlay(HomePanel& panel, RecurringSaleManager& sale, std::string_view overlay, bool isFromMapIcon)
{
    SaleOverlay::Create(panel, overlay, std::make_shared<RecurringSaleOffer>(sale), isFromMapIcon);
}

} // namespace

RecurringSaleButton::RecurringSaleButton(RecurringSaleManager& sale, std::string_view overlay)
    : m_sale(sale), m_overlay(overlay)
{
}

void RecurringSaleButton::Init()
{
    SaleButton::Init();
    m_sale.OnStatusChanged.Subscribe(this, [this] { OnSaleChanged(); });
}

void RecurringSaleButton::RefreshOnShow()
{
    // The manager goes first, since status() only reads what it last derived.
    m_sale.RefreshStatus(true);
    Refresh();
}

SaleButton::Status RecurringSaleButton::status() const
{
    // A sale that might be the player's but can't be confirmed shows as offline, whereas LOCKED
    // and NON_ACTIVE both hide the button.
    if (m_sale.status() == RecurringSaleManager::Status::OFFLINE)
        return Status::OFFLINE;
    return m_sale.IsActive() ? Status::ACTIVE : Status::HIDDEN;
}

std::optional<TimeSpan> RecurringSaleButton::countdown() const
{
    return SegmentedBadgeOptions::Current().showsCountdown() ? std::optional(m_sale.timeRemaining()) : std::nullopt;
}

std::string RecurringSaleButton::discountText() const
{
    return SegmentedBadgeOptions::Current().discountText();
}

void RecurringSaleButton::OnClicked()
{
    if (!m_sale.IsActive())
        return;
    // The result is ignored, as a tap opens the overlay whether or not the popup was due. If it
    // was, it now counts as shown and won't also open by itself.
    m_sale.HandlePopup();
    HomePanel::ReportIcon(name());
    OpenOverlay(panel(), m_sale, m_overlay, true);
}

void FillRecurringSaleSlots(RecurringSaleManager& sale, const RecurringSaleNames& names)
{
    LevelHooks::unlocks.Fill(names.slot, sale, &RecurringSaleManager::TryToUnlock);

    HomeHooks::buttons.Fill(names.slot, names.button);
    HomeHooks::pendingPopups.Fill(names.slot, sale, &RecurringSaleManager::IsGoingToShowPopup);
    // The names are copied into the closure because the parameter is a reference that may be gone
    // by the time it runs. Unlike the pending check above, this one records the popup as shown.
    HomeHooks::autoPopups.Fill(names.slot, [&sale, names](HomePanel& panel) {
        if (!sale.HandlePopup())
            return false;
        OpenOverlay(panel, sale, names.overlay, false);
        return true;
    });

    // The offer is built anew on each request, so it takes the product of the window running then.
    SaleElements::sources.Fill(names.slot, [&sale, names](SalePlace) -> std::vector<SaleElement> {
        if (!sale.IsActive())
            return {};
        return {{std::string(names.page), std::string(names.banner), std::make_shared<RecurringSaleOffer>(sale)}};
    });
    // The source above gives a page only while the sale is active, so a change of status has to
    // refresh the carousels.
    SaleElements::RefreshOn(sale.OnStatusChanged, &sale);

    // The product id is asked for at each call, since it can change from one window to the next.
    ReviveHooks::sales.Fill(names.slot,
        {.reviveType = std::string(names.reviveType),
            .sells = [&sale](const std::string& productId) { return productId == sale.productID(); }});
}

} // namespace rummage
