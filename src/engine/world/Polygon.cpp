/*
 * Cuts polygons into triangles, moves their edges outward and rounds their corners. Triangulate
 * and Inflate first find the direction of the corners from the signed area, because what counts as
 * convex or outward depends on it. Neighbours wrap around the ends of the list.
 */
#include "engine/world/Polygon.h"

#include <algorithm>

namespace rummage {
namespace {

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Sums twice the signed area, of which only the sign matters: the unit square from (0,0) by (1,0)
// gives 2.
bool IsAnticlockwise(const Polygon& polygon)
{
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area > 0;
}

struct Corner {
    Vec2 before, tip, after;
};

Corner CornerAt(const Polygon& polygon, size_t index)
{
    const size_t count = polygon.size();
    return {polygon[(index + count - 1) % count], polygon[index], polygon[(index + 1) % count]};
}

// An ear is a strictly convex corner whose triangle holds no other point of the polygon, edges
// included. Points equal to its own corners are passed over, so repeated points do not block it.
bool IsEar(const Polygon& polygon, Corner corner)
{
    const auto covers = [corner](Vec2 point) {
        const auto [a, b, c] = corner;
        return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0
            && Cross(a - c, point - c) >= 0;
    };
    return Cross(corner.tip - corner.before, corner.after - corner.tip) > 0 && std::ranges::none_of(polygon, covers);
}

Vec2 RightOf(Vec2 edge)
{
    return Vec2(edge.y, -edge.x) / std::max(glm::length(edge), 1e-6f);
}

} // namespace

std::vector<Vec2> Triangulate(Polygon polygon)
{
    if (!IsAnticlockwise(polygon))
        std::ranges::reverse(polygon);

    std::vector<Vec2> triangles;
    // Each ear found is cut off and `misses` starts again. A full round without an ear ends the
    // loop, so a degenerate polygon yields only the triangles cut so far instead of looping
    // forever.
    for (size_t index = 0, misses = 0; polygon.size() >= 3 && misses < polygon.size(); ++index) {
        index %= polygon.size();
        const Corner corner = CornerAt(polygon, index);
        if (IsEar(polygon, corner)) {
            triangles.insert(triangles.end(), {corner.before, corner.tip, corner.after});
            polygon.erase(polygon.begin() + index);
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

Polygon Inflate(const Polygon& polygon, float distance)
{
    const float outward = IsAnticlockwise(polygon) ? distance : -distance;
    Polygon inflated;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto [before, tip, after] = CornerAt(polygon, i);
        const Vec2 first = RightOf(tip - before);
        const Vec2 second = RightOf(after - tip);
        // Moves both edges out by `distance`: a right angle divides by 1, a straight corner by 2.
        // The floor of 0.5 shortens the spike at sharp tips.
        inflated.push_back(tip + (first + second) * outward / std::max(1 + glm::dot(first, second), 0.5f));
    }
    return inflated;
}

Polygon RoundCorners(Polygon polygon, float cut)
{
    for (float reach : {cut, cut / 2}) {
        Polygon rounded;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const auto [before, tip, after] = CornerAt(polygon, i);
            for (Vec2 neighbour : {before, after})
                rounded.push_back(Lerp(tip, neighbour, std::min(reach / glm::distance(tip, neighbour), 0.25f)));
        }
        polygon = std::move(rounded);
    }
    return polygon;
}

} // namespace rummage
