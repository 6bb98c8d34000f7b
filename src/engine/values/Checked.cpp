/*
 * Turns reals into whole numbers without undefined casts. The int conversions do any rounding
 * first, then pass through TruncateToLong() for NaN and overflow, and end in ClampToInt().
 */
#include "engine/values/Checked.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace rummage {

double RoundHalfEven(double value)
{
    // The default rounding mode sends halves to even: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

double RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // A value too large to scale is returned as it is.
    return std::isfinite(value * scale) ? RoundHalfEven(value * scale) / scale : value;
}

int TruncateToInt(double value)
{
    return ClampToInt(TruncateToLong(value));
}

int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value)
{
    return TruncateToInt(RoundHalfEven(value));
}

int64_t TruncateToLong(double value)
{
    if (std::isnan(value))
        return 0;
    // 2 to the 63rd is the first double above the range, and casting it would be undefined.
    if (std::abs(value) >= 0x1p63)
        return value > 0 ? INT64_MAX : INT64_MIN;
    return static_cast<int64_t>(value);
}

int64_t RoundToLong(double value)
{
    return TruncateToLong(RoundHalfEven(value));
}

int ClampToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

void ThrowBadIndex(int64_t index, int64_t count)
{
    throw std::out_of_range(fmt::format("Index {} is outside a list of {}", index, count));
}

} // namespace rummage
