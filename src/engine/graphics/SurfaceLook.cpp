/*
 * Cuts a rounded rectangle or oval into coloured triangles, appended to one list from back to
 * front, so the order of the steps in Tessellate is the order of painting. RingBuilder lays
 * outlines with equal numbers of points inside one another and joins neighbours; a soft edge, a
 * fade or a stroke is then only a change of alpha from ring to ring. Several builders can share
 * the list, because a ring is known by the index of its first vertex there.
 */
#include "engine/graphics/SurfaceLook.h"

#include "engine/render/Painter.h"

namespace rummage {
namespace {

constexpr float SHADOW_FALL = 0.7f;
constexpr int FADE_STEPS = 3;
constexpr int GLOW_STEPS = 6;

// How far, in pixels, an outline may stray from its true curve. Software GL pays for each triangle, however small.
constexpr float SHARP_TOLERANCE = 0.25f;
constexpr float SHADOW_TOLERANCE = 1.5f;
constexpr float GLOSS_TOLERANCE = 0.5f;

struct RoundedRect {
    Rect rect;
    Vec2 radii;

    // A negative distance grows it. The half size stops at zero, so a deep inset ends as a point
    // at the centre; square corners stay square either way. 100 by 40 with radii of 12, inset by
    // 5, becomes 90 by 30 with radii of 7.
    RoundedRect Inset(float distance) const
    {
        const Vec2 half = glm::max(rect.size() / 2.f - distance, 0.f);
        const Vec2 rounding = radii == Vec2(0) ? radii : glm::clamp(radii - distance, Vec2(0), half);
        return {Rect::Around(rect.center(), half * 2.f), rounding};
    }
};

/// A colour for each point.
struct Paint {
    Color from, to;
    Vec2 start{0};
    Vec2 slope{0};

    static Paint Flat(Color color) { return {color, color}; }
    static Paint Between(Vec2 start, Color from, Vec2 end, Color to)
    {
        // Dividing by the squared length makes At's dot product 0 at the start and 1 at the end:
        // from y 100 down to 0 the slope is -0.01, so y 75 gives 0.25. The floor keeps two equal
        // points from dividing by zero.
        return {from, to, start, (end - start) / std::max(glm::dot(end - start, end - start), 1e-6f)};
    }

    Color At(Vec2 point) const { return Lerp(from, to, glm::dot(point - start, slope)); }
};

/// Builds from rings: outlines with the same number of points, anticlockwise from the right side.
class RingBuilder {
public:
    RingBuilder(Triangles& shape, Vec2 radii, float pixel, float tolerance) : m_shape(shape), m_pixel(pixel)
    {
        // A chord of angle a strays from its arc by radius * a * a / 8.
        const float chords = PI / 2 * std::sqrt(std::max(radii.x, radii.y) / (8 * tolerance * pixel));
        // A radius of 20 with a pixel of 1 and a tolerance of 0.25 needs 4.97 chords, so 5 steps
        // and 24 points a ring. Without a radius one step remains, and both its points fall on the
        // corner.
        const int steps = static_cast<int>(std::clamp(std::ceil(chords), 1.f, 32.f));
        for (int i = 0; i <= steps; ++i) {
            const float angle = PI / 2 * i / steps;
            m_quarter.emplace_back(std::cos(angle), std::sin(angle));
        }
        m_count = static_cast<uint32_t>(m_quarter.size() * 4);
    }

    /// With an edge one pixel soft.
    void Fill(const RoundedRect& outline, const Paint& paint)
    {
        Close(Join(Ring(outline.Inset(-m_pixel / 2), paint, 0), Ring(outline.Inset(m_pixel / 2), paint, 1)));
    }

    /// With a hard edge, for something else to cover.
    void FillHard(const RoundedRect& outline, const Paint& paint) { Close(Ring(outline, paint, 1)); }

    void Stroke(const RoundedRect& outline, float width, const Paint& paint)
    {
        // A line thinner than a pixel is drawn a whole pixel wide but fainter: where a pixel is 1,
        // a width of 0.5 gets a strength of 0.5. A width of 4 puts the rings at -0.5, 0.5, 3.5 and
        // 4.5, so the stroke lies inside the outline.
        const float solid = std::max(width, m_pixel), strength = width / solid;
        uint32_t ring = Ring(outline.Inset(-m_pixel / 2), paint, 0);
        ring = Join(ring, Ring(outline.Inset(m_pixel / 2), paint, strength));
        ring = Join(ring, Ring(outline.Inset(solid - m_pixel / 2), paint, strength));
        Join(ring, Ring(outline.Inset(solid + m_pixel / 2), paint, 0));
    }

    /// From nothing at `outline` to full strength `depth` inside it. Answers the innermost ring.
    uint32_t Fade(const RoundedRect& outline, float depth, const Paint& paint)
    {
        uint32_t ring = Ring(outline, paint, 0);
        for (int step = 1; step <= FADE_STEPS; ++step) {
            const float t = static_cast<float>(step) / FADE_STEPS;
            ring = Join(ring, Ring(outline.Inset(depth * t), paint, glm::smoothstep(0.f, 1.f, t)));
        }
        return ring;
    }

    /// Fills a ring with bands from its right side to its left.
    void Close(uint32_t ring)
    {
        const uint32_t quarter = m_count / 4;
        // Points quarter - 1 - i and quarter + i mirror each other at the same height, so the
        // bands run from top to bottom. Adding m_count keeps the unsigned index from falling below
        // zero. With 8 points the bands are 1 2 3 0, then 0 3 4 7, then 7 4 5 6.
        for (uint32_t i = 0; i + 1 < m_count / 2; ++i) {
            const uint32_t right = quarter - 1 - i + m_count, left = quarter + i;
            Quad(ring + right % m_count, ring + left, ring + left + 1, ring + (right - 1) % m_count);
        }
    }

    /// An oval that fades from `color` at its centre to nothing at its edge.
    void Glow(const Rect& rect, Color color)
    {
        // Radii of half the size leave no straight sides. The last ring has shrunk to the centre,
        // so there is nothing to Close.
        uint32_t ring = Ring({rect, rect.size() / 2.f}, Paint::Flat(color), 0);
        for (int step = 1; step <= GLOW_STEPS; ++step) {
            const float t = static_cast<float>(step) / GLOW_STEPS;
            const Rect inner = Rect::Around(rect.center(), rect.size() * (1 - t));
            ring = Join(ring, Ring({inner, inner.size() / 2.f}, Paint::Flat(color), glm::smoothstep(0.f, 1.f, t)));
        }
    }

private:
    uint32_t Ring(const RoundedRect& outline, const Paint& paint, float strength)
    {
        const auto first = static_cast<uint32_t>(m_shape.vertices.size());
        const Vec2 center = outline.rect.center(), straight = outline.rect.size() / 2.f - outline.radii;
        for (Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            for (Vec2 direction : m_quarter) {
                // Swapping the axes runs the quarter backwards, which the mirroring in these two
                // corners turns anticlockwise again.
                if (side.x != side.y)
                    std::swap(direction.x, direction.y);
                const Vec2 point = center + (straight + direction * outline.radii) * side;
                m_shape.vertices.push_back({point, paint.At(point) * Color(1, 1, 1, strength)});
            }
        }
        return first;
    }

    uint32_t Join(uint32_t outer, uint32_t inner)
    {
        for (uint32_t i = 0; i < m_count; ++i) {
            const uint32_t next = (i + 1) % m_count;
            Quad(outer + i, outer + next, inner + next, inner + i);
        }
        return inner;
    }

    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
    {
        m_shape.indices.insert(m_shape.indices.end(), {a, b, c, a, c, d});
    }

    Triangles& m_shape;
    float m_pixel;
    std::vector<Vec2> m_quarter;
    uint32_t m_count;
};

RoundedRect Rounded(const SurfaceLook& look, const Rect& rect)
{
    const Vec2 half = rect.size() / 2.f;
    return {rect, look.isOval ? half : Vec2(std::min({look.radius, half.x, half.y}))};
}

void AddShadow(Triangles& shape, const SurfaceLook& look, const Rect& rect, Color tint, float pixel)
{
    const Vec2 fall(0, look.shadow * SHADOW_FALL);
    RoundedRect cast = Rounded(look, {rect.min - fall, rect.max - fall});
    // Inset leaves zero radii at zero, so without this a grown shadow would have sharp corners.
    cast.radii = glm::max(cast.radii, 1.f);
    const Paint paint = Paint::Flat(look.shadowColor * Color(1, 1, 1, tint.a));
    RingBuilder builder(shape, cast.radii, pixel, SHADOW_TOLERANCE);
    // A shadow of 10 starts 10 outside the fallen shape and reaches full strength 10 inside it.
    const uint32_t innermost = builder.Fade(cast.Inset(-look.shadow), look.shadow * 2, paint);
    // The middle is painted only when the face's colours or the tint let it show through.
    if (std::min(look.from.a, look.to.a) * tint.a < 1)
        builder.Close(innermost);
}

void AddFace(RingBuilder& builder, const SurfaceLook& look, const RoundedRect& face, Color tint, float pixel)
{
    const Color from = look.from * tint, to = look.to * tint;
    const Rect& rect = face.rect;
    // A radial gradient keeps this flat colour, and Tessellate lays the glow of `from` over it.
    Paint paint = Paint::Flat(to);
    if (look.gradient == SurfaceLook::Gradient::VERTICAL)
        paint = Paint::Between({0, rect.max.y}, from, {0, rect.min.y}, to);
    else if (look.gradient == SurfaceLook::Gradient::HORIZONTAL)
        paint = Paint::Between({rect.min.x, 0}, from, {rect.max.x, 0}, to);
    // A blurred face has no edge to soften. An opaque border of at least a pixel covers the face's
    // edge, so a hard one saves a ring.
    if (look.blur > 0)
        builder.Close(builder.Fade(face, look.blur, paint));
    else if (look.border >= pixel && look.borderColor.a * tint.a == 1)
        builder.FillHard(face, paint);
    else
        builder.Fill(face, paint);
}

void AddGloss(Triangles& shape, const SurfaceLook& look, const RoundedRect& face, float opacity, float pixel)
{
    const float margin = look.border + std::min(face.rect.height() * 0.045f, 10.f);
    const RoundedRect inner = face.Inset(margin);
    const float height = std::min(inner.rect.height() * 0.42f, 110.f);
    const float rounding = std::min(inner.radii.y, height / 2);
    // Far enough from the sides that its tighter corners stay inside the face's.
    const float indent = (inner.radii.x - rounding) * 0.62f;
    const Rect rect{{inner.rect.min.x + indent, inner.rect.max.y - height - indent * 0.1f},
        {inner.rect.max.x - indent, inner.rect.max.y - indent * 0.1f}};
    // When the corners take up the whole width, as in a circle, the highlight becomes an oval.
    const bool isRound = inner.radii.x * 2 >= inner.rect.width() - 1;
    const Color top(1, 1, 1, look.gloss * opacity), bottom(1, 1, 1, look.gloss * opacity * 0.2f);
    if (rect.isEmpty())
        return;
    const Vec2 radii = isRound ? rect.size() / 2.f : Vec2(std::min(rounding, rect.width() / 2));
    RingBuilder(shape, radii, pixel, GLOSS_TOLERANCE)
        .Fill({rect, radii}, Paint::Between({0, rect.max.y}, top, {0, rect.min.y}, bottom));
}

} // namespace

void SurfaceLook::Tessellate(Triangles& shape, const Rect& rect, Color tint, float pixel) const
{
    if (rect.isEmpty())
        return;
    // The lip takes its depth from the bottom of `rect`, at most half of it: with a height of 100
    // and a lip of 8 the face stands from 8 to 100.
    const float depth = std::clamp(lip, 0.f, rect.height() / 2);
    const RoundedRect face = Rounded(*this, {rect.min + Vec2(0, depth), rect.max});
    RingBuilder builder(shape, face.radii, pixel, SHARP_TOLERANCE);

    if (shadow > 0)
        AddShadow(shape, *this, rect, tint, pixel);
    if (depth > 0) {
        // No taller than it must be: the rest would only be painted over, and darken the face's soft edge.
        const float top = std::min(rect.min.y + face.radii.y * 2 + depth * 2, rect.max.y - depth);
        // With those numbers and a radius of 12 the lip reaches from 0 up to 40, past the face's
        // lower corners.
        builder.Fill({{rect.min, {rect.max.x, top}}, face.radii}, Paint::Flat(lipColor * tint));
    }
    // Half a border in, the face's edge lies under the middle of the stroke and does not show
    // outside it.
    if (from.a > 0 || to.a > 0)
        AddFace(builder, *this, face.Inset(border / 2), tint, pixel);
    if (gradient == Gradient::RADIAL)
        RingBuilder(shape, face.rect.size() / 2.f, pixel, SHADOW_TOLERANCE).Glow(face.Inset(border).rect, from * tint);
    if (border > 0)
        builder.Stroke(face, border, Paint::Flat(borderColor * tint));
    if (gloss > 0)
        AddGloss(shape, *this, face, tint.a, pixel);
}

} // namespace rummage
