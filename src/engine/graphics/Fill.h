// Showing only part of a graphic, as a bar or a clock face does.
#pragma once

#include "engine/core/Rect.h"

#include <functional>

namespace rummage {

class Painter;
class Properties;

/// The side that a fill grows from, or the way that it turns from the top.
enum class Fill { LEFT, RIGHT, BOTTOM, TOP, CLOCKWISE, ANTICLOCKWISE };

/// Reads the attribute "fill".
void ReadFill(Properties& properties, Fill& fill);

/// Calls `draw`, perhaps twice, with the painter cut down to `amount` (0 to 1) of `rect`.
void DrawFilled(Painter& painter, const Rect& rect, Fill fill, float amount, const std::function<void()>& draw);

} // namespace rummage
