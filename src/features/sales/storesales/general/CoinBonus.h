// What a coin pack pays during a store-wide sale, general or seasonal.
#pragma once

#include "engine/values/Checked.h"

#include <cmath>

namespace rummage {

/// Rounded up to a multiple of ten.
inline int CoinsWithBonus(double coins, int percentMoreCoins)
{
    const double factor = (percentMoreCoins + 100.0) / 100;
    // Without the first rounding, the error in 1.1 x 100 would be rounded up to 120.
    return TruncateToInt(std::ceil(RoundHalfEven(factor * coins / 10, 3)) * 10);
}

} // namespace rummage
