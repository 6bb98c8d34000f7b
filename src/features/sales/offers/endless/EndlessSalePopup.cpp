/*
 * Adapts the shared step popup to the weekly sale by giving it the manager, the look with its
 * chests, and the parameters that identify the sale.
 */
#include "features/sales/offers/endless/EndlessSalePopup.h"

#include "features/sales/offers/endless/EndlessSaleManager.h"
#include "features/sales/offers/steps/StepSaleElement.h"

#include <algorithm>
#include <array>

namespace rummage {
namespace {

/// The free steps whose rewards are wrapped in chest 1 to 6.
constexpr std::array<int, 6> CHESTS_TIER_BY_SALE_NUM = {11, 21, 38, 50, 62, 74};

// Gives the chest's number from 1, or 0 for a step without one: step 21 is second in the table and
// gives 2, step 12 gives 0.
int ChestOfStep(int step)
{
    const auto* found = std::ranges::find(CHESTS_TIER_BY_SALE_NUM, step);
    return found == CHESTS_TIER_BY_SALE_NUM.end() ? 0 : static_cast<int>(found - CHESTS_TIER_BY_SALE_NUM.begin()) + 1;
}

constexpr StepSaleLook LOOK{.freeText = "endlessSaleFreeText", .chestOfStep = ChestOfStep};

} // namespace

StepSale& EndlessSalePopup::sale() const
{
    return EndlessSaleManager::instance();
}

const StepSaleLook& EndlessSalePopup::look() const
{
    return LOOK;
}

void EndlessSalePopup::OnShow(const Params& params)
{
    // Stored before the base class shows the popup, so that SaleParameters can already report it.
    m_seasonalID = params.Get<std::string>("seasonalID");
    StepSalePopup::OnShow(params);
}

Json EndlessSalePopup::SaleParameters() const
{
    // The id and the name come from the same sources that the manager compares a finished purchase
    // with; they must stay equal for a step to be credited.
    Json parameters = Json::Object({{"saleId", EndlessSaleManager::instance().startDateID()},
        {"saleName", std::string(EndlessSaleManager::SALE_NAME)}});
    if (!m_seasonalID.empty())
        parameters.Set("saleSeasonalName", m_seasonalID);
    return parameters;
}

} // namespace rummage
