// Flat figures and curves, from which the solids and decals of a model are drawn.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace rummage {

/// A simple polygon, anticlockwise.
using Outline = std::vector<Vec2>;

/// A point of a curve, with the index of the stretch between given points that begins or goes on at it.
struct CurvePoint {
    Vec4 value;
    int stretch = 0;
};

/// A smooth curve through `points`, in `steps` straight pieces from each to the next. A point given twice is a corner.
std::vector<CurvePoint> CurveThrough(const std::vector<Vec4>& points, int steps, bool closed);

namespace Outlines {

Outline Ellipse(Vec2 center, Vec2 radii, int sides);
Outline Star(int points, float outerRadius, float innerRadius);
/// Its corners are cut off a little, to look rounded.
Outline Rectangle(Vec2 center, Vec2 size);

/// Turns a clockwise polygon round.
Outline Anticlockwise(Outline outline);
/// Every edge moved inwards by `distance`.
Outline Inset(const Outline& outline, float distance);
/// Indices into `outline`, anticlockwise.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline);

} // namespace Outlines

} // namespace rummage
