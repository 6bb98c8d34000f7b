#include "features/events/holiday/HolidayItemCount.h"

#include "base/Utils.h"
#include "engine/values/Checked.h"

namespace rummage {

int DrawHolidayItemCount(const std::vector<float>& weights, float multiplier)
{
    if (weights.empty())
        return 0;
    const float scaled = float(Utils::GetRandomIndexByWeight(weights)) * multiplier;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::max(0, RoundToInt(scaled));
}

} // namespace rummage
