/*
 * Lets one flash sale fill several kinds of widget. A table row for each SalePlace says which
 * fields of the sale hold the template and title and which string id words the discount, so the
 * lookups below need no branch by place. The wording comes from the offer's own copy, while the
 * time left and the purchase context are asked of FlashSaleManager.
 */
#include "features/sales/storesales/flash/FlashSaleOffer.h"

#include "features/sales/storesales/flash/FlashSaleManager.h"
#include "features/sales/storesales/widgets/SaleOverlay.h"

namespace rummage {
namespace {

struct Look {
    std::string FlashSale::*templateName;
    /// Null keeps the template's title.
    std::string FlashSale::*titleId;
    const char* discountId;
};

/// By SalePlace.
constexpr Look LOOKS[] = {
    {&FlashSale::overlayPath, nullptr, "flashSaleOverlayMore"},
    {&FlashSale::storeContentPath, &FlashSale::storePopupTitleStringId, "flashSaleOverlayMore"},
    {&FlashSale::storePopupPath, &FlashSale::storePopupTitleStringId, "flashSaleOverlayMore"},
    {&FlashSale::timeUpPath, &FlashSale::timeUpTitleStringId, "timeUpPopupFlashSaleMore"},
    {&FlashSale::collectorFullPath, &FlashSale::collectorFullTitleStringId, "collectorFullPopupFlashSaleMore"},
};

// The place indexes the table unchecked, so every SalePlace value needs its row, in the enum's
// order.
const Look& LookIn(SalePlace place)
{
    return LOOKS[static_cast<size_t>(place)];
}

} // namespace

void FlashSaleOffer::ShowOverlay(HomePanel& panel)
{
    if (const FlashSale* sale = FlashSaleManager::instance().currentSale())
        SaleOverlay::Create(panel, sale->overlayPath, std::make_shared<FlashSaleOffer>(*sale), false);
}

const std::string& FlashSaleOffer::TemplateFor(SalePlace place) const
{
    return m_sale.*LookIn(place).templateName;
}

PurchaseContext FlashSaleOffer::context(bool) const
{
    return FlashSaleManager::instance().AsEngineAnalytics();
}

std::optional<TimeSpan> FlashSaleOffer::timeLeft() const
{
    const FlashSaleManager& manager = FlashSaleManager::instance();
    return manager.isStateActive() ? std::optional(manager.timeRemaining()) : std::nullopt;
}

// Also over once another sale runs; one defined anew under the same id goes on.
bool FlashSaleOffer::isOver() const
{
    const FlashSale* current = FlashSaleManager::instance().currentSale();
    return !current || current->id != m_sale.id;
}

std::string FlashSaleOffer::title(SalePlace place) const
{
    // A place without a title field and a string id that isn't found both give an empty title.
    const auto titleId = LookIn(place).titleId;
    return titleId ? StringManager::FindString(m_sale.*titleId).value_or("") : "";
}

std::string FlashSaleOffer::discountText(SalePlace place) const
{
    return m_sale.DiscountText(LookIn(place).discountId);
}

} // namespace rummage
