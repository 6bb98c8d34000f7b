/*
 * Turns a line of numbers and options into a coloured triangle surface. ModelShape::Find looks the
 * name up in a constant table, whose entry holds the builder to call. Solids are stacks of hoops:
 * a builder places them, Skin joins them and colours the strips, ShadedUpwards may repaint a
 * gradient by height, and Finished drops empty triangles, turns the rest outwards and works out
 * the normals. Builders can therefore leave collapsed hoops and zero normals behind. Decals lie
 * flat, face +z and skip Finished, so they set their own normals.
 */
#include "engine/models/Shapes.h"

#include "engine/models/Outline.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rummage {

namespace {

// Crease angles in degrees for Surfaces::Finish: faces that meet at a wider angle than this keep
// separate normals. At 180 all faces round a point are blended.
constexpr float FACETED = 1;
constexpr float CREASED = 62;
constexpr float SMOOTH = 180;

/// A closed row of points round a solid. `band` picks the colour of the strip up to the next hoop.
struct Hoop {
    // Skin pairs points by index, so all hoops of one solid need the same number of them, in the
    // same order.
    std::vector<Vec3> points;
    int band = 0;
    /// Its place in a gradient, 0 to 1.
    float along = 0;
};

// The builders index these numbers without a check, so a line must hold at least the shape's
// `leastNumbers` before `make` is called.
const std::vector<float>& NumbersOf(const ModelLine& line)
{
    return line.clauses[1].numbers;
}

float NumberOr(const ModelLine& line, size_t index, float fallback)
{
    return index < NumbersOf(line).size() ? NumbersOf(line)[index] : fallback;
}

// Rounds to the nearest whole number and keeps it from `least` to 96, so a line can ask neither
// for a degenerate shape nor for an endless one.
int CountOf(const ModelLine& line, std::string_view option, float fallback, float least)
{
    return static_cast<int>(std::clamp(std::round(line.Number(option, fallback)), least, 96.f));
}

/// The numbers from `first` on, as points of `width` numbers each.
std::vector<Vec4> PointsOf(const ModelLine& line, size_t first, size_t width)
{
    const std::vector<float>& numbers = NumbersOf(line);
    // The size is compared first, so the unsigned subtraction after it cannot wrap. With `first` 1
    // and `width` 2, five numbers make two points and six are refused.
    if (numbers.size() < first + 2 * width || (numbers.size() - first) % width != 0)
        throw ModelError(fmt::format("'{}' needs two or more points of {} numbers each", line.command(), width));
    std::vector<Vec4> points((numbers.size() - first) / width, Vec4(0));
    for (size_t i = first; i < numbers.size(); ++i)
        points[(i - first) / width][(i - first) % width] = numbers[i];
    return points;
}

// Repeated points add nothing to a curve, so the check comes after they are dropped: three equal
// points are refused although PointsOf accepts them.
std::vector<CurvePoint> CurveOf(const ModelLine& line, const std::vector<Vec4>& points, bool closed)
{
    std::vector<CurvePoint> curve = CurveThrough(points, CountOf(line, "smooth", 1, 1), closed);
    if (curve.size() < (closed ? 3u : 2u))
        throw ModelError(fmt::format("'{}' has too few different points", line.command()));
    return curve;
}

// A `star` or `rect` option replaces the numbers of the line, which are then not read as points.
// Whatever the source, the points are mirrored, smoothed and turned anticlockwise in that order,
// so callers may inset or triangulate the result directly.
Outline OutlineOf(const ModelLine& line, size_t first)
{
    std::vector<Vec4> points;
    Outline named;
    if (line.Has("star"))
        named = Outlines::Star(CountOf(line, "star", 5, 2), line.Number("star", 1, 1), line.Number("star", 0.5f, 2));
    else if (line.Has("rect"))
        named = Outlines::Rectangle({line.Number("rect", 0), line.Number("rect", 0, 1)},
            {line.Number("rect", 1, 2), line.Number("rect", 1, 3)});
    else
        points = PointsOf(line, first, 2);
    for (Vec2 point : named)
        points.emplace_back(point, 0, 0);
    // Mirrored points are added in reverse, so that the outline runs on down the other side.
    // Points on the axis are not doubled: (0, 1), (1, 0), (0, -1) only gains (-1, 0).
    if (line.Has("sym"))
        for (size_t i = points.size(); i-- > 0;)
            if (points[i].x != 0)
                points.emplace_back(-points[i].x, points[i].y, 0, 0);

    Outline outline;
    for (const CurvePoint& point : CurveOf(line, points, true))
        outline.emplace_back(point.value);
    return Outlines::Anticlockwise(outline);
}

// The number of stripes defaults to one for each colour; other patterns count as a single stripe.
int StripesOf(const ModelLine& line, const Paint& paint)
{
    return paint.pattern == Paint::Pattern::STRIPES ? CountOf(line, "stripes", paint.colors.size(), 1) : 1;
}

/// As many as look round at that radius.
int SidesFor(float radius)
{
    // Grows more slowly than the radius and stops at 4: radius 0 gives 4 sides, 1 gives 21, and 4
    // or more gives 49.
    return static_cast<int>(std::round(4 + 17 * std::pow(std::min(std::abs(radius), 4.f), 0.7f)));
}

// Brings 21 up to 24 for a multiple of 4.
int RoundUp(int count, int multiple)
{
    return (count + multiple - 1) / multiple * multiple;
}

int BandsOf(const Paint& paint)
{
    return paint.pattern == Paint::Pattern::BANDS ? static_cast<int>(paint.colors.size()) : 1;
}

/// A whole number to each stripe and rib.
int SidesOf(const ModelLine& line, const Paint& paint, float radius)
{
    // Stripe borders then fall on vertices, and each rib gets one vertex in its valley and one on
    // its crest. With 21 sides, 5 ribs need a multiple of 10 and so 30 sides. Ribs take precedence
    // over stripes, and the rounding may go past 96.
    const int sides = CountOf(line, "seg", SidesFor(radius), 3);
    const int group = line.Has("ribs") ? 2 * CountOf(line, "ribs", 1, 1) : StripesOf(line, paint);
    return RoundUp(sides, group);
}

// Bands and stripes start again from the first colour when they outnumber the colours. `colors`
// must not be empty.
Vec3 ColorAt(const Paint& paint, int band, int stripe, float along)
{
    const size_t count = paint.colors.size();
    if (paint.pattern != Paint::Pattern::GRADIENT)
        return paint.colors[(paint.pattern == Paint::Pattern::BANDS ? band : stripe) % count];
    // With three colours, 0.75 becomes 1.5, halfway between the second and the third. At 1 there
    // is no colour above, so the upper index is held at the last.
    const float place = Clamp01(along) * (count - 1);
    const size_t below = static_cast<size_t>(place);
    return Lerp(paint.colors[below], paint.colors[std::min(below + 1, count - 1)], place - below);
}

/// The strips from each hoop to the next.
Surface Skin(const std::vector<Hoop>& hoops, const Paint& paint, int stripes = 1)
{
    Surface surface;
    for (size_t row = 0; row + 1 < hoops.size(); ++row) {
        const size_t sides = hoops[row].points.size();
        for (size_t side = 0; side < sides; ++side) {
            const auto corner = [&](size_t up, size_t across) {
                const Hoop& hoop = hoops[row + up];
                // The band comes from the lower hoop for all corners, which keeps the border
                // between bands sharp, while `along` comes from each corner's own hoop, so that a
                // gradient blends across the strip. The band of the last hoop is never used.
                const Vec3 color = ColorAt(paint, hoops[row].band, side * stripes / sides, hoop.along);
                return ModelVertex{hoop.points[(side + across) % sides], Vec3(0), color};
            };
            surface.push_back({corner(0, 0), corner(0, 1), corner(1, 1)});
            surface.push_back({corner(0, 0), corner(1, 1), corner(1, 0)});
        }
    }
    return surface;
}

// The `flat` option overrides the crease that the shape asks for.
Surface Finished(Surface surface, const ModelLine& line, float crease)
{
    Surfaces::Finish(surface, line.Has("flat") ? FACETED : crease);
    return surface;
}

/// Runs a gradient from the bottom of the surface to its top.
Surface ShadedUpwards(Surface surface, const Paint& paint)
{
    if (paint.pattern != Paint::Pattern::GRADIENT)
        return surface;
    // The whole extent must be known before any vertex can be coloured, hence two passes. The
    // colours that Skin gave are replaced.
    float low = INFINITY, high = -INFINITY;
    for (const Triangle& triangle : surface)
        for (const ModelVertex& vertex : triangle) {
            low = std::min(low, vertex.position.y);
            high = std::max(high, vertex.position.y);
        }
    for (Triangle& triangle : surface)
        for (ModelVertex& vertex : triangle)
            vertex.color = ColorAt(paint, 0, 0, InverseLerp(low, high, vertex.position.y));
    return surface;
}

/// Turns a profile of (radius, height) about y, closed onto itself or onto the axis.
Surface Revolve(const ModelLine& line, const Paint& paint, std::vector<CurvePoint> profile, float crease)
{
    if (line.Has("loop")) {
        profile.push_back(profile.front());
    } else {
        // The added points on the axis close the bottom and the top. The bottom cap takes the band
        // of the first profile point; the top cap takes that of the last given point, since the
        // strip starts there.
        profile.insert(profile.begin(), {{0, profile.front().value.y, 0, 0}, profile.front().stretch});
        profile.push_back({{0, profile.back().value.y, 0, 0}, 0});
    }
    const float widest = std::ranges::max(profile, {}, [](const CurvePoint& point) { return point.value.x; }).value.x;
    const int sides = SidesOf(line, paint, widest);
    const float ribs = line.Number("ribs", 0), ribDepth = line.Number("ribs", 0, 1);

    std::vector<Hoop> hoops;
    for (const CurvePoint& point : profile) {
        // `hoops` does not hold this row yet, so its size is the row's index. With 6 rows, a twist
        // of 90 degrees turns each hoop 15 further than the one before, whatever their distance in
        // height.
        const float twist = glm::radians(line.Number("twist", 0)) * hoops.size() / profile.size();
        Hoop& hoop = hoops.emplace_back(Hoop{{}, point.stretch});
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * PI * side / sides;
            // The sine is 0 in the valleys and 1 on the crests, so ribs only cut inwards: a depth
            // of 0.2 leaves 80% of the radius in a valley. A negative radius is drawn in to the
            // axis.
            const float radius
                = std::max(point.value.x, 0.f) * (1 - ribDepth * (1 - std::abs(std::sin(angle * ribs / 2))));
            hoop.points.emplace_back(radius * std::sin(angle + twist), point.value.y, radius * std::cos(angle + twist));
        }
    }
    return Finished(ShadedUpwards(Skin(hoops, paint, StripesOf(line, paint)), paint), line, crease);
}

Surface Lathe(const ModelLine& line, const Paint& paint)
{
    return Revolve(line, paint, CurveOf(line, PointsOf(line, 0, 2), line.Has("loop")), CREASED);
}

Surface Ball(const ModelLine& line, const Paint& paint)
{
    const float x = NumbersOf(line)[0];
    const Vec3 radii(x, NumberOr(line, 1, x), NumberOr(line, 2, x));
    // A round ball of the mean radius is built first and stretched to the three radii at the end,
    // so that Transformed can correct the normals along with the shape.
    const float radius = (radii.x + radii.y + radii.z) / 3;
    const int bands = BandsOf(paint);
    // Half as many rows as sides, from 3 to 11, then rounded up so that each band covers the same
    // number of rows. Radius 1 gives 21 sides and 11 rows, or 12 with two bands.
    const int rows = RoundUp(std::clamp(CountOf(line, "seg", SidesFor(radius), 3) / 2 + 1, 3, 11), bands);
    std::vector<CurvePoint> profile;
    for (int row = 0; row <= rows; ++row)
        profile.push_back(
            {radius * Vec4(std::sin(PI * row / rows), -std::cos(PI * row / rows), 0, 0), row * bands / rows});
    Mat4 stretch(1);
    for (int axis = 0; axis < 3; ++axis)
        stretch[axis][axis] = radii[axis] / radius;
    return Surfaces::Transformed(Revolve(line, paint, profile, SMOOTH), stretch);
}

/// Its bands are the bottom, the side and the top.
Surface Cylinder(const ModelLine& line, const Paint& paint)
{
    const float bottom = NumbersOf(line)[0], half = NumbersOf(line)[1] / 2, top = NumberOr(line, 2, bottom);
    // Cylinders narrower than 0.2 at the bottom have no bevel unless asked for. The default is at
    // most 0.6 of the half height, which leaves some straight side between the two bevels. Without
    // a bevel the outer pairs of profile points coincide, and Finish drops the empty strips.
    const float bevel = line.Number("round", bottom < 0.2f ? 0 : std::min(0.07f, half * 0.6f));
    return Revolve(line, paint,
        {{{bottom - bevel, -half, 0, 0}, 0}, {{bottom, bevel - half, 0, 0}, 1}, {{top, half - bevel, 0, 0}, 2},
            {{top - bevel, half, 0, 0}, 2}},
        CREASED);
}

Surface Cone(const ModelLine& line, const Paint& paint)
{
    // Stands on y = 0 rather than around it. At 92% of the height a straight side would have 8% of
    // the radius left; 15% rounds the tip off. No point names a band, so a banded cone has the
    // first colour only.
    const float radius = NumbersOf(line)[0], height = NumbersOf(line)[1];
    return Revolve(
        line, paint, {{{radius, 0, 0, 0}}, {{radius * 0.15f, height * 0.92f, 0, 0}}, {{0, height, 0, 0}}}, 80);
}

Surface Box(const ModelLine& line, const Paint& paint)
{
    const Vec3 half = Vec3(NumbersOf(line)[0], NumbersOf(line)[1], NumbersOf(line)[2]) / 2.f;
    const float thinnest = std::min({half.x, half.y, half.z});
    // The bevel may not pass half the thinnest side, or `half - bevel` below would turn negative
    // and the corners would cross over.
    const float bevel = std::min(line.Number("round", std::min(0.08f, thinnest * 0.6f)), thinnest);
    const int steps = bevel < 0.12f ? 1 : 2;
    constexpr Vec2 CORNERS[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

    std::vector<Hoop> hoops;
    // Each hoop goes round four corner arcs centred `bevel` inside the box. The lower hoops pitch
    // from straight down to level and the upper ones from level to straight up; the strip between
    // the two level hoops is the side.
    for (int upper = 0; upper < 2; ++upper)
        for (int row = 0; row <= steps; ++row) {
            const float pitch = PI / 2 * (upper - 1 + float(row) / steps);
            // The last lower hoop starts the side, band 1. Those below it belong to the bottom,
            // band 0, and the upper ones to the top, band 2.
            Hoop& hoop = hoops.emplace_back(Hoop{{}, upper ? 2 : row == steps});
            for (int corner = 0; corner < 4; ++corner)
                for (int step = 0; step <= steps; ++step) {
                    const float yaw = PI / 2 * (corner + float(step) / steps);
                    const Vec3 out(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw));
                    hoop.points.push_back(
                        (half - bevel) * Vec3(CORNERS[corner].x, upper ? 1 : -1, CORNERS[corner].y) + bevel * out);
                }
        }
    const size_t sides = hoops[0].points.size();
    // Hoops shrunk to one point close the bottom and the top as fans. They have to match the
    // number of points in the others.
    hoops.insert(hoops.begin(), Hoop{std::vector(sides, Vec3(0, -half.y, 0)), 0});
    hoops.push_back({std::vector(sides, Vec3(0, half.y, 0))});
    // A bevelled box can be smoothed all over, because Finish weighs by area and the large faces
    // hold their direction. Sharp edges need the crease.
    return Finished(ShadedUpwards(Skin(hoops, paint), paint), line, bevel > 0 ? SMOOTH : CREASED);
}

/// Draws a circle along a path of (x, y, z, radius).
Surface Sweep(const ModelLine& line, const Paint& paint, const std::vector<CurvePoint>& path, bool closed)
{
    const int count = static_cast<int>(path.size());
    const auto at = [&](int i) { return Vec3(path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)].value); };
    // A step of no length adds nothing to the direction. It occurs beyond the ends of an open
    // path, and where only the radius changes between two points.
    const auto heading = [](Vec3 step) { return step == Vec3(0) ? step : glm::normalize(step); };
    const float widest = std::ranges::max(path, {}, [](const CurvePoint& point) { return point.value.w; }).value.w;
    const int sides = SidesOf(line, paint, widest * 0.85f);
    const bool blunt = line.Has("blunt");

    std::vector<Hoop> hoops;
    // Slightly off the z axis, so that a path running straight along z does not leave a zero
    // vector once the forward part is taken away.
    Vec3 across(0.01f, 0.02f, 1);
    for (int i = 0; i < count; ++i) {
        const Vec3 forward = glm::normalize(heading(at(i + 1) - at(i)) + heading(at(i) - at(i - 1)));
        // Carries the previous side direction on, changed only as far as it takes to stand square
        // to the path. Choosing it afresh at each point could make the tube spin between hoops.
        across = glm::normalize(across - forward * glm::dot(across, forward));
        const float along = float(i) / (count - 1);
        // Both arguments are in units of the radius at this point: `ahead` along the path, `width`
        // outwards.
        const auto addHoop = [&](float ahead, float width) {
            Hoop& hoop = hoops.emplace_back(Hoop{{}, path[i].stretch, along});
            for (int side = 0; side < sides; ++side) {
                const float angle = 2 * PI * side / sides + glm::radians(line.Number("twist", 0)) * along;
                const Vec3 out = across * std::cos(angle) + glm::cross(forward, across) * std::sin(angle);
                hoop.points.push_back(at(i) + path[i].value.w * (forward * ahead + out * width));
            }
        };
        const bool domed = !blunt && path[i].value.w > 0.11f;
        // A blunt end is a flat disc. Ends thicker than 0.11 get a dome with an extra hoop on the
        // way to the tip; thinner ones make do with a short point.
        const float tip = blunt ? 0 : domed ? 0.95f : 0.6f;
        if (!closed && i == 0) {
            addHoop(-tip, 0);
            if (domed)
                addHoop(-0.65f, 0.72f);
        }
        addHoop(0, 1);
        if (!closed && i == count - 1) {
            if (domed)
                addHoop(0.65f, 0.72f);
            addHoop(tip, 0);
        }
    }
    // Repeats the first hoop, so that Skin also makes the strip from the last point back to the
    // start.
    if (closed)
        hoops.push_back(hoops.front());
    return Finished(Skin(hoops, paint, StripesOf(line, paint)), line, blunt ? 75 : SMOOTH);
}

Surface Tube(const ModelLine& line, const Paint& paint)
{
    return Sweep(line, paint, CurveOf(line, PointsOf(line, 0, 4), line.Has("loop")), line.Has("loop"));
}

Surface Rod(const ModelLine& line, const Paint& paint)
{
    std::vector<Vec4> points = PointsOf(line, 1, 3);
    // The radius comes once, before the points. With the same w everywhere, CurveOf tells points
    // apart by position alone.
    for (Vec4& point : points)
        point.w = NumbersOf(line)[0];
    return Sweep(line, paint, CurveOf(line, points, line.Has("loop")), line.Has("loop"));
}

/// An arc is centred on -z, so that `rx 90` stands it up as an arch. `seg` counts the sides of the cross-section.
Surface Ring(const ModelLine& line, const Paint& paint)
{
    const float radius = NumbersOf(line)[0], thickness = NumbersOf(line)[1];
    const float share = std::clamp(line.Number("arc", 360) / 360, 0.01f, 1.f);
    const bool closed = share == 1;
    const int bands = BandsOf(paint);
    // Fewer steps for a shorter arc, but a whole number to each band: a quarter of a 21-sided ring
    // needs 5.25, hence 6.
    const int steps = RoundUp(static_cast<int>(std::ceil(SidesFor(radius + thickness) * share)), bands);
    std::vector<CurvePoint> path;
    // An open arc has one more point than steps. That last point is held in the last band, because
    // its band colours the end cap and would otherwise wrap round to the first colour.
    for (int step = 0; step < steps + !closed; ++step) {
        const float angle = 2 * PI * share * (float(step) / steps - 0.5f);
        path.push_back({{radius * std::sin(angle), 0, -radius * std::cos(angle), thickness},
            std::min(step, steps - 1) * bands / steps});
    }
    return Sweep(line, paint, path, closed);
}

Hoop HoopOf(const Outline& outline, float z, int band)
{
    Hoop hoop{{}, band};
    for (Vec2 point : outline)
        hoop.points.emplace_back(point, z);
    return hoop;
}

/// The polygon at height `z`, facing +z.
Surface Face(const Outline& outline, float z, Vec3 color)
{
    Surface surface;
    for (const auto& indices : Outlines::Triangulate(outline)) {
        Triangle& triangle = surface.emplace_back();
        for (int corner = 0; corner < 3; ++corner)
            triangle[corner] = {Vec3(outline[indices[corner]], z), {0, 0, 1}, color};
    }
    return surface;
}

Surface Slab(const ModelLine& line, const Paint& paint)
{
    const float half = NumbersOf(line)[0] / 2;
    const float bevel = std::min(line.Number("round", std::min(0.06f, half * 0.6f)), half);
    const Outline outline = OutlineOf(line, 1), inset = Outlines::Inset(outline, bevel);
    // From back to front: bevel, side, bevel. The inset has as many points as the outline, in the
    // same order, so the hoops match. The middle strip is band 1 and everything else has the first
    // colour.
    Surface surface = Skin({HoopOf(inset, -half, 0), HoopOf(outline, bevel - half, 1), HoopOf(outline, half - bevel, 0),
                               HoopOf(inset, half, 0)},
        paint);
    // Each front triangle also serves as the back one, moved to -half and with two corners swapped
    // so that it faces the other way.
    for (Triangle triangle : Face(inset, half, paint.colors[0])) {
        surface.push_back(triangle);
        std::swap(triangle[1], triangle[2]);
        for (ModelVertex& vertex : triangle)
            vertex.position.z = -half;
        surface.push_back(triangle);
    }
    // The flat faces can only get their normals after this, since Finish sets them all. They are
    // recognised by a z of exactly `half`, which holds because that very value was stored. Without
    // a bevel the side walls reach that height too, so they must be left alone.
    surface = Finished(ShadedUpwards(std::move(surface), paint), line, CREASED);

    // Thin triangles would otherwise streak the flat faces with the bevel's shading.
    if (bevel > 0 && !line.Has("flat"))
        for (Triangle& triangle : surface)
            for (ModelVertex& vertex : triangle)
                if (std::abs(vertex.position.z) == half)
                    vertex.normal = {0, 0, glm::sign(vertex.position.z)};
    return surface;
}

/// The outline must be wholly visible from its middle.
Surface Inflate(const ModelLine& line, const Paint& paint, const Outline& outline, float depth)
{
    Vec2 middle(0);
    for (Vec2 point : outline)
        middle += point / float(outline.size());
    // Thicker shapes get more rows to look round: 2 below a depth of 0.25, 4 below 0.6, otherwise
    // 6.
    const int rows = CountOf(line, "seg", depth < 0.25f ? 2 : depth < 0.6f ? 4 : 6, 2);
    std::vector<Hoop> hoops;
    for (int row = 0; row <= rows; ++row) {
        Outline shrunk = outline;
        // The first and last rows shrink to the middle and close the shape, and the full outline
        // lies halfway between.
        for (Vec2& point : shrunk)
            point = middle + (point - middle) * std::sin(PI * row / rows);
        // Bands count outwards from the middle on both faces alike: four rows give 0, 1, 1, 0.
        hoops.push_back(HoopOf(shrunk, -std::cos(PI * row / rows) * depth / 2, std::min(row, rows - 1 - row)));
    }
    return Finished(ShadedUpwards(Skin(hoops, paint, StripesOf(line, paint)), paint), line, rows == 2 ? 80 : SMOOTH);
}

Surface Puff(const ModelLine& line, const Paint& paint)
{
    return Inflate(line, paint, OutlineOf(line, 1), NumbersOf(line)[0]);
}

Surface Leaf(const ModelLine& line, const Paint& paint)
{
    // A leaf of length and width 1, growing from the origin along +y. The line gives length before
    // width, hence the swapped numbers below.
    Outline outline{{0, 0}, {0.36f, 0.17f}, {0.5f, 0.42f}, {0.35f, 0.72f}, {0, 1}, {-0.35f, 0.72f}, {-0.5f, 0.42f},
        {-0.36f, 0.17f}};
    for (Vec2& point : outline)
        point *= Vec2(NumbersOf(line)[1], NumbersOf(line)[0]);
    return Inflate(line, paint, outline, NumberOr(line, 2, 0.16f));
}

Surface Disc(Vec2 center, Vec2 radii, int sides, Vec3 color)
{
    const Outline rim = Outlines::Ellipse(center, radii, sides);
    if (std::max(radii.x, radii.y) < 0.13f)
        return Face(rim, 0, color);
    // A vertex in the middle lets a large disc follow a curved surface.
    Surface surface;
    const auto vertex = [&](Vec2 point) { return ModelVertex{Vec3(point, 0), {0, 0, 1}, color}; };
    for (int side = 0; side < sides; ++side)
        surface.push_back({vertex(center), vertex(rim[side]), vertex(rim[(side + 1) % sides])});
    return surface;
}

Surface Dot(const ModelLine& line, const Paint& paint)
{
    const std::vector<float>& n = NumbersOf(line);
    const Vec2 radii(n[2], NumberOr(line, 3, n[2]));
    // The default number of sides grows with the square root of the larger radius: 0.25 gives 15.
    return Disc(
        {n[0], n[1]}, radii, CountOf(line, "seg", 4 + 22 * std::sqrt(std::max(radii.x, radii.y)), 3), paint.colors[0]);
}

/// An upright oval with a glint cut into it.
Surface Eye(const ModelLine& line, const Paint& paint)
{
    constexpr int SIDES = 10;
    const std::vector<float>& n = NumbersOf(line);
    const Vec2 center(n[0], n[1]);
    const Outline glint = Outlines::Ellipse(center + Vec2(0, 0.42f * n[2]), Vec2(0.36f * n[2]), SIDES);
    const Outline rim = Outlines::Ellipse(center, Vec2(1, 1.2f) * n[2], SIDES);
    // Rim and glint have the same number of sides, so Skin can join them into a ring. The white
    // face then fills the hole exactly, and no two layers lie in the same plane.
    Surface surface = Skin({HoopOf(rim, 0, 0), HoopOf(glint, 0, 0)}, paint);
    std::ranges::copy(Face(glint, 0, Vec3(WHITE)), std::back_inserter(surface));
    for (Triangle& triangle : surface)
        for (ModelVertex& vertex : triangle)
            vertex.normal = {0, 0, 1};
    return surface;
}

Surface Line(const ModelLine& line, const Paint& paint)
{
    const bool closed = line.Has("loop");
    const std::vector<CurvePoint> path = CurveOf(line, PointsOf(line, 1, 2), closed);
    const int count = static_cast<int>(path.size());
    const auto at = [&](int i) { return Vec2(path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)].value); };
    // Steps half the width to the left of the path for a `side` of 1 and to the right for -1.
    // Neighbouring pieces ask for the same points, so they join without a gap.
    const auto edge = [&](int i, float side) {
        const Vec2 forward = glm::normalize(at(i + 1) - at(i - 1));
        const Vec2 point = at(i) + Vec2(-forward.y, forward.x) * side * NumbersOf(line)[0] / 2.f;
        return ModelVertex{Vec3(point, 0), {0, 0, 1}, paint.colors[0]};
    };
    Surface surface;
    for (int i = 0; i < count - !closed; ++i) {
        surface.push_back({edge(i, -1), edge(i + 1, -1), edge(i + 1, 1)});
        surface.push_back({edge(i, -1), edge(i + 1, 1), edge(i, 1)});
    }
    return surface;
}

Surface Patch(const ModelLine& line, const Paint& paint)
{
    return ShadedUpwards(Face(OutlineOf(line, 0), 0, paint.colors[0]), paint);
}

using enum ModelShape::Kind;

// The number is the least that the builder can work with: a rod needs a radius and two points of
// three, hence 7. A patch needs none, as `star` or `rect` can supply its outline.
constexpr ModelShape SHAPES[] = {
    {"ball", CONVEX, 1, Ball},
    {"box", CONVEX, 3, Box},
    {"cyl", CONVEX, 2, Cylinder},
    {"cone", CONVEX, 2, Cone},
    {"ring", SOLID, 2, Ring},
    {"lathe", SOLID, 4, Lathe},
    {"leaf", SOLID, 2, Leaf},
    {"rod", SOLID, 7, Rod},
    {"tube", SOLID, 8, Tube},
    {"slab", SOLID, 1, Slab},
    {"puff", SOLID, 1, Puff},
    {"dot", DECAL, 3, Dot},
    {"eye", DECAL, 3, Eye},
    {"line", DECAL, 5, Line},
    {"patch", DECAL, 0, Patch},
};

// One list for all shapes, so a word in it may have no effect on a given shape.
constexpr std::string_view OPTIONS[]
    = {"seg", "round", "smooth", "sym", "loop", "arc", "stripes", "ribs", "twist", "flat", "blunt", "star", "rect"};

} // namespace

// The result points into the constant table, so it stays valid and must not be freed.
const ModelShape* ModelShape::Find(std::string_view name)
{
    const auto found = std::ranges::find(SHAPES, name, &ModelShape::name);
    return found == std::end(SHAPES) ? nullptr : found;
}

bool ModelShape::IsOption(std::string_view word)
{
    return std::ranges::find(OPTIONS, word) != std::end(OPTIONS);
}

} // namespace rummage
