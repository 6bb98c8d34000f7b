// An axis-aligned rectangle, y up.
#pragma once

#include "engine/core/Math.h"

namespace rummage {

struct Rect {
    Vec2 min{0}; ///< The bottom left corner.
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) / 2.f; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 PointAt(Vec2 fraction) const { return min + size() * fraction; }

    bool Contains(Vec2 point) const
    {
        // All four edges count, so a point on the shared border of two touching rectangles is in
        // both, though Overlaps says no for them.
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).isEmpty(); }
    // Where the two do not meet, max comes out below min on some axis: 0 to 1 and 2 to 3 give 2 to
    // 1. isEmpty then holds, which is what Overlaps relies on.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Expanded(Vec2 border) const { return {min - border, max + border}; }

    bool operator==(const Rect&) const = default;
};

} // namespace rummage
