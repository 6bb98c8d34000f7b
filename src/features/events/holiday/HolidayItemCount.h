// How many holiday items a new board carries, for both holiday events.
#pragma once

#include <vector>

namespace rummage {

/// Draws a base count by weight (the weight of count i is element i), scales it by `multiplier` and rounds it to the
/// nearest whole number, halves to the even one. No weights give 0.
int DrawHolidayItemCount(const std::vector<float>& weights, float multiplier);

} // namespace rummage
