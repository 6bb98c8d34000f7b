#include "features/sales/offers/endless/CustomEndlessSalePopup.h"

#include "features/sales/offers/endless/CustomEndlessSaleManager.h"
#include "features/sales/offers/steps/StepSaleElement.h"

#include <array>

namespace rummage {
namespace {

/// The chest of each step, from step 1; step 4 has the fifth.
constexpr std::array<int, 6> SALE_NUM_TO_CHEST_NUM = {1, 2, 3, 5, 5, 6};

int ChestOfStep(int step)
{
    return step >= 1 && step <= 6 ? SALE_NUM_TO_CHEST_NUM[step - 1] : 0;
}

constexpr StepSaleLook LOOK{.freeText = "customEndlessSaleFreeText", .chestOfStep = ChestOfStep};

CustomEndlessSaleManager& Sale()
{
    return CustomEndlessSaleManager::instance();
}

} // namespace

StepSale& CustomEndlessSalePopup::sale() const
{
    return Sale();
}

const StepSaleLook& CustomEndlessSalePopup::look() const
{
    return LOOK;
}

void CustomEndlessSalePopup::OnShow(const Params& params)
{
    // The edition's products and rewards are fixed the first time that the player sees them.
    Sale().RefreshTemplate(true);
    StepSalePopup::OnShow(params);
}

Json CustomEndlessSalePopup::SaleParameters() const
{
    return Sale().SaleParameters();
}

} // namespace rummage
