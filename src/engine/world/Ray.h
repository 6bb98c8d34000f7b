// A half-line in the 3D world.
#pragma once

#include "engine/core/Math.h"

namespace rummage {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1}; ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }

    /// Where its line meets the level plane at `height`. A level ray gives the point of the plane under its origin.
    Vec3 PointAtHeight(float height) const
    {
        const Vec3 point = direction.y == 0 ? origin : PointAt((height - origin.y) / direction.y);
        return {point.x, height, point.z};
    }
};

} // namespace rummage
