// An axis-aligned box in the 3D world.
#pragma once

#include "engine/core/Math.h"

namespace rummage {

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) / 2.f; }
    /// Width times depth.
    float floorArea() const { return size().x * size().z; }

    // Clamping leaves only points of the box unchanged, so its faces count as inside. `min` must
    // not exceed `max` on any axis.
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    bool Overlaps(const Bounds& other) const
    {
        // The greater lows and lesser highs bound the shared part. Touching is enough: 0 to 1
        // overlaps 1 to 2.
        return glm::all(glm::lessThanEqual(glm::max(min, other.min), glm::min(max, other.max)));
    }
    Bounds Enclosing(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Bounds&) const = default;
};

} // namespace rummage
