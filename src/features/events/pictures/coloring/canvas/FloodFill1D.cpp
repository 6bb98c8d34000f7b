/*
 * Fills an area row by row, with a stack of spans still to be handled. Flood pops a span, reports
 * its pixels through `markFill`, and scans the rows below and above it for new spans. ExpandSpan
 * marks pixels visited when it finds them, before they are popped, so no pixel is pushed twice.
 */
#include "features/events/pictures/coloring/canvas/FloodFill1D.h"

namespace rummage::FloodFill1D {
namespace {

constexpr size_t INITIAL_STACK = 128;

bool IsOpen(int index, const CanFill& canFill, const std::vector<uint8_t>& visited)
{
    return visited[index] == 0 && canFill(index);
}

/// Pushes a span for each run of row `y` under or over `span` that the fill may still enter.
void TryScanNeighborRow(const Span& span, int y, int width, int height, const CanFill& canFill,
    std::vector<uint8_t>& visited, std::vector<Span>& stack)
{
    // Flood passes y - 1 and y + 1 unchecked, so spans on the first and last rows end here.
    if (y < 0 || y >= height)
        return;
    int x = span.xStart;
    while (x <= span.xEnd) {
        const int index = y * width + x;
        if (!IsOpen(index, canFill, visited)) {
            ++x;
            continue;
        }
        // The new span may reach past both ends of the old one. Under a span 3 to 6, a row closed
        // only at 5 and 10 gives 0 to 4, then 6 to 9, and the scan ends at x = 10.
        const Span next = ExpandSpan(index, width, canFill, visited);
        stack.push_back(next);
        x = next.xEnd + 1;
    }
}

} // namespace

Span ExpandSpan(int seedIndex, int width, const CanFill& canFill, std::vector<uint8_t>& visited)
{
    const int y = seedIndex / width;
    const int rowStart = y * width;
    int xStart = seedIndex - rowStart;
    int xEnd = xStart;
    while (xStart > 0 && IsOpen(rowStart + xStart - 1, canFill, visited))
        --xStart;
    while (xEnd < width - 1 && IsOpen(rowStart + xEnd + 1, canFill, visited))
        ++xEnd;
    for (int x = xStart; x <= xEnd; ++x)
        visited[rowStart + x] = 1;
    return {y, xStart, xEnd};
}

void Flood(int startIndex, int width, int height, const CanFill& canFill, const MarkFill& markFill,
    std::vector<uint8_t>& visited)
{
    // ExpandSpan divides by the width and does not test its seed, so both are checked first.
    if (width <= 0 || startIndex < 0 || startIndex >= width * height || !canFill(startIndex))
        return;
    std::vector<Span> stack;
    stack.reserve(INITIAL_STACK);
    stack.push_back(ExpandSpan(startIndex, width, canFill, visited));
    while (!stack.empty()) {
        const Span span = stack.back();
        stack.pop_back();
        for (int x = span.xStart; x <= span.xEnd; ++x)
            markFill(span.y * width + x);
        TryScanNeighborRow(span, span.y - 1, width, height, canFill, visited, stack);
        TryScanNeighborRow(span, span.y + 1, width, height, canFill, visited, stack);
    }
}

} // namespace rummage::FloodFill1D
