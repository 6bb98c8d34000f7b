/*
 * Builds the carousel page of a pass for one place, or none when its offer does not stand.
 */
#include "features/passes/common/PassBanner.h"

namespace rummage {

std::vector<SaleElement> PassBanner::ElementsOf(const Description& description, SalePlace place)
{
    if (!description.isActive())
        return {};
    const char* suffix = place == SalePlace::TIME_UP ? "BannerTimeUp"
        : place == SalePlace::COLLECTOR_FULL         ? "BannerCollectorFull"
                                                     : "StoreElement";
    // At TIME_UP, "SeasonPass" gives "SeasonPassBundle" and "SeasonPassBannerTimeUp".
    return {{description.name + "Bundle", description.name + suffix, std::make_shared<PassBanner>(description)}};
}

} // namespace rummage
