/*
 * Makes smoothed curves and closed polygons out of plain points, and cuts polygons into triangles.
 * Nothing is kept between calls: each function takes points and gives back new ones. Insetting and
 * cutting rely on the polygon running anticlockwise, since inward is then to the left of every
 * edge and a corner can only be an ear if it turns left. Points of unknown direction must
 * therefore go through Anticlockwise first.
 */
#include "engine/models/Outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace rummage {

namespace {

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Gives `b` at t = 0 and `c` at t = 1. The outer two only set the slopes there, (c - a) / 2 and (d
// - b) / 2.
Vec4 CatmullRom(Vec4 a, Vec4 b, Vec4 c, Vec4 d, float t)
{
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

// The corner must turn left and no other remaining point may lie in the triangle or on its edge.
// Points equal to a corner are passed over, so a polygon that touches itself can still be cut.
bool IsEar(const Outline& outline, const std::vector<size_t>& left, std::array<size_t, 3> ear)
{
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](size_t index) {
        const Vec2 p = outline[index];
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0
            && Cross(a - c, p - c) >= 0;
    });
}

} // namespace

std::vector<CurvePoint> CurveThrough(const std::vector<Vec4>& points, int steps, bool closed)
{
    const int count = static_cast<int>(points.size());
    // Neighbours wrap round in a closed curve. In an open one the end points stand in for their
    // missing neighbours, so they count as given twice.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<CurvePoint> curve;
    int stretch = 0;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        if (at(i) == at(i + 1))
            continue;
        // A piece with a doubled point at both ends would be a straight line anyway, so one step
        // is enough. An open curve through two points is such a case.
        const bool straight = at(i - 1) == at(i) && at(i + 1) == at(i + 2);
        for (int step = 0; step < (straight ? 1 : steps); ++step)
            curve.push_back({CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / steps), stretch});
        ++stretch;
    }
    // Each stretch adds its start but not its end, so an open curve still lacks its last point. A
    // closed one ends where its first point already stands.
    if (!closed)
        curve.push_back({points.back(), std::max(stretch - 1, 0)});
    return curve;
}

Outline Outlines::Ellipse(Vec2 center, Vec2 radii, int sides)
{
    Outline outline;
    for (int i = 0; i < sides; ++i)
        outline.push_back(center + radii * Vec2(-std::sin(2 * PI * i / sides), std::cos(2 * PI * i / sides)));
    return outline;
}

Outline Outlines::Star(int points, float outerRadius, float innerRadius)
{
    Outline outline = Ellipse({0, 0}, {1, 1}, 2 * points);
    for (size_t i = 0; i < outline.size(); ++i)
        outline[i] *= i % 2 ? innerRadius : outerRadius;
    return outline;
}

Outline Outlines::Rectangle(Vec2 center, Vec2 size)
{
    const Vec2 outer = size / 2.f;
    // Cuts 15% of the shorter side off each corner: a size of 2 by 1 has outer (1, 0.5) and inner
    // (0.85, 0.35).
    const Vec2 inner = outer - 0.15f * std::min(size.x, size.y);
    Outline outline{{outer.x, inner.y}, {inner.x, outer.y}, {-inner.x, outer.y}, {-outer.x, inner.y},
        {-outer.x, -inner.y}, {-inner.x, -outer.y}, {inner.x, -outer.y}, {outer.x, -inner.y}};
    for (Vec2& point : outline)
        point += center;
    return outline;
}

Outline Outlines::Anticlockwise(Outline outline)
{
    // Twice the signed area, which is negative for a clockwise polygon.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

Outline Outlines::Inset(const Outline& outline, float distance)
{
    constexpr float SHARPEST_MITRE = 0.35f;
    const size_t count = outline.size();
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // At a right angle the dot product is 0 and the point moves by `distance` along both axes.
        // The lower bound on the divisor keeps a sharp tip from shooting further than about 2.4
        // times `distance`. Neighbouring points must differ, or normalize has no direction to
        // give.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), SHARPEST_MITRE);
        inset.push_back(outline[i] + distance * Vec2(-mitre.y, mitre.x));
    }
    return inset;
}

std::vector<std::array<size_t, 3>> Outlines::Triangulate(const Outline& outline)
{
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };

    // Cutting the ear with the shortest base first keeps triangles plump.
    std::vector<std::array<size_t, 3>> triangles;
    // Each round removes one point, so n points give n - 2 triangles. If no corner passes as an
    // ear, `best` stays 0 and the first corner is cut regardless, which makes sure that the loop
    // ends.
    while (left.size() >= 3) {
        size_t best = 0;
        float shortest = INFINITY;
        for (size_t i = 0; i < left.size(); ++i) {
            const auto ear = earAt(i);
            const float base = glm::distance(outline[ear[0]], outline[ear[2]]);
            if (base < shortest && IsEar(outline, left, ear)) {
                best = i;
                shortest = base;
            }
        }
        triangles.push_back(earAt(best));
        left.erase(left.begin() + best);
    }
    return triangles;
}

} // namespace rummage
