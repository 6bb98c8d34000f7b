#include "level/specials/lightning/LightningArc.h"

#include "engine/render/Painter.h"
#include "engine/scene/Time.h"
#include "engine/values/Random.h"

namespace rummage {
namespace {

constexpr float SHAPES_PER_SECOND = 24;
constexpr float SEGMENT_LENGTH = 55;
/// The glow is this share of the rectangle's width to each side.
constexpr float GLOW_WIDTH = 0.42f;

/// A zigzag from `from` to `to` that is pinned at both ends.
std::vector<Vec2> Zigzag(Vec2 from, Vec2 to, float stray, Random& random)
{
    const int segments = std::clamp(static_cast<int>(glm::distance(from, to) / SEGMENT_LENGTH), 4, 40);
    std::vector<Vec2> points{from};
    float side = random.Value() < 0.5f ? 1 : -1;
    for (int i = 1; i < segments; ++i) {
        side = random.Value() < 0.8f ? -side : side;
        const float along = (i + random.Range(-0.35f, 0.35f)) / segments;
        points.push_back(Lerp(from, to, along) + Vec2(side * stray * random.Range(0.15f, 1.f), 0));
    }
    points.push_back(to);
    return points;
}

/// A band along the points that fades out to each side, from `solid` to `reach` away. It narrows to its ends.
void AddBand(Triangles& shape, const std::vector<Vec2>& points, float solid, float reach, Color color)
{
    constexpr uint32_t ACROSS = 4;
    const Color clear = color * Color(1, 1, 1, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        const float width = i == 0 || i + 1 == points.size() ? 0.3f : 1;
        const PaintVertex row[ACROSS]
            = {{{-reach, 0}, clear}, {{-solid, 0}, color}, {{solid, 0}, color}, {{reach, 0}, clear}};
        for (uint32_t k = 0; k < ACROSS; ++k) {
            const auto at = static_cast<uint32_t>(shape.vertices.size());
            shape.vertices.push_back({points[i] + row[k].position * width, row[k].color});
            if (i > 0 && k > 0)
                shape.indices.insert(
                    shape.indices.end(), {at, at - 1, at - ACROSS - 1, at, at - ACROSS - 1, at - ACROSS});
        }
    }
}

} // namespace

void LightningArc::Draw(Painter& painter)
{
    const Rect box = rectTransform().rect();
    const Vec2 top = box.PointAt({0.5f, 1}), bottom = box.PointAt({0.5f, 0});
    const float width = box.size().x, glow = width * GLOW_WIDTH;

    // Its own generator, so that drawing leaves the game's draws alone; its place tells it from the others.
    const Vec3 tip = object().TransformPoint({bottom, 0});
    Random random(static_cast<int64_t>(Time::time() * SHAPES_PER_SECOND) * 7919 + std::llround(tip.x * 31 + tip.y));

    const std::vector<Vec2> main = Zigzag(top, bottom, width * 0.36f, random);
    const std::vector<Vec2> thread = Zigzag(top, bottom, width * 0.5f, random);
    Triangles shape;
    AddBand(shape, main, glow * 0.25f, glow * 1.4f, color() * Color(1, 1, 1, 0.75f));
    AddBand(shape, thread, glow * 0.05f, glow * 0.16f, Lerp(color(), WHITE, 0.6f));
    AddBand(shape, main, glow * 0.2f, glow * 0.3f, WHITE);
    painter.Draw(shape);
}

} // namespace rummage
