/*
 * Opens the overlay for the current sale, and works out an offer's texts and whether it is over.
 * The texts come from the offer's own sale, while isOver() also asks for the manager's status,
 * which follows whichever sale is current.
 */
#include "features/sales/storesales/segmented/SegmentedSaleOffer.h"

#include "features/sales/storesales/widgets/SaleOverlay.h"

namespace rummage {

void SegmentedSaleOffer::ShowOverlay(HomePanel& panel, bool isFromMapIcon)
{
    const auto& sale = SegmentedSaleManager::instance().currentSale();
    SaleOverlay::Create(panel, sale->uiSet().overlay, std::make_shared<SegmentedSaleOffer>(sale), isFromMapIcon);
}

bool SegmentedSaleOffer::isOver() const
{
    // OFFLINE and LOCKED do not end an offer, so going offline does not by itself make it over. A
    // one-time sale is over once its purchase is recorded.
    return SegmentedSaleManager::instance().status() == SegmentedSaleManager::Status::NON_ACTIVE
        || !m_sale->canBePurchased();
}

std::string SegmentedSaleOffer::title(SalePlace place) const
{
    const std::string& id = m_sale->uiSet().storePopupTitleString;
    return place == SalePlace::OVERLAY ? "" : StringManager::FormatString(id, m_sale->unlimitedPrizesHours());
}

std::string SegmentedSaleOffer::infoText() const
{
    const int hours = m_sale->unlimitedPrizesHours();
    return hours > 0 ? StringManager::FormatString("segmentedSaleOverlayUnlimitedTitle", hours) : "";
}

std::string SegmentedSaleOffer::discountText(SalePlace place) const
{
    const int percent = m_sale->data().offPercent;
    const char* id = place == SalePlace::OVERLAY ? "segmentedSaleOverlayOff" : "storePopupMore";
    return percent > 0 ? StringManager::FormatString(id, percent) : "";
}

} // namespace rummage
