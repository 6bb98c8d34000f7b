// Simple polygons, convex or not, given by their corners in either direction.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace rummage {

using Polygon = std::vector<Vec2>;

/// Three corners for each triangle that it divides into.
std::vector<Vec2> Triangulate(Polygon polygon);

/// The polygon whose edges lie `distance` further out, corner for corner. Sharp corners are cut short.
Polygon Inflate(const Polygon& polygon, float distance);

/// The polygon with a little cut off every corner, twice over; at most `cut` along each edge at first.
Polygon RoundCorners(Polygon polygon, float cut);

} // namespace rummage
