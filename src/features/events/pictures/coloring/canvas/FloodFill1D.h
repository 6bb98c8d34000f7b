// The scan-line flood fill that splits a colouring page into its areas: 4-connected, with an explicit stack of row
// spans in place of recursion, so that a page of a million pixels fills in one pass over each of them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace rummage::FloodFill1D {

/// The columns `xStart` to `xEnd` of row `y`, both included.
struct Span {
    int y = 0;
    int xStart = 0;
    int xEnd = 0;
};

/// Whether a pixel, by its index x + y × width, may join the fill.
using CanFill = std::function<bool(int index)>;
/// Called once for each pixel of the fill.
using MarkFill = std::function<void(int index)>;

/// Fills from `startIndex` to every pixel reachable through left, right, up and down for which `canFill` holds.
/// `visited` is the caller's, one byte a pixel (nonzero: taken already), read and written. Nothing happens for a start
/// outside the picture or one that cannot be filled.
void Flood(int startIndex, int width, int height, const CanFill& canFill, const MarkFill& markFill,
    std::vector<uint8_t>& visited);

/// The widest run of the seed's row through the seed that `canFill` allows and no fill has visited, marked visited.
/// The seed itself is not tested.
Span ExpandSpan(int seedIndex, int width, const CanFill& canFill, std::vector<uint8_t>& visited);

} // namespace rummage::FloodFill1D
