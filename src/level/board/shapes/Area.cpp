/*
 * Finds the places on a grid from which an item can drop into one collider, then deals them out in
 * shuffled order. The search casts against the physics scene, so the pen and its walls must
 * already stand at their final scale when CalculateGenerationPoints runs.
 */
#include "level/board/shapes/Area.h"

#include "engine/physics/Physics.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "level/items/Layers.h"

namespace rummage {
namespace {

constexpr uint32_t AREA_COLORS[] = {0x00000000, 0x64D2FFFF, 0xFF375FFF, 0x30D158FF, 0xFF9F0AFF, 0x0A84FFFF, 0xBF5AF2FF,
    0xAC8E68FF, 0xFF453AFF, 0xFFD60AFF, 0x0A84FFFF, 0xBF5AF2FF, 0xAC8E68FF, 0xFF453AFF, 0xFFD60AFF};

} // namespace

Color Area::GetColor(int number)
{
    constexpr int COUNT = std::size(AREA_COLORS);
    const uint32_t rgba = AREA_COLORS[number < COUNT ? std::max(number, 0) : number % (COUNT - 1) + 1];
    Color color = Rgb(rgba >> 8);
    color.a = (rgba & 255) / 255.f;
    return color;
}
namespace {

/// On a smaller board the grid is finer.
constexpr float DEFAULT_AREA = 48.42f;
constexpr float FINEST_STEP = 0.05f;
constexpr float DROP_HEIGHT = 20;
constexpr size_t TOO_FEW_POINTS = 4;

} // namespace

void Area::CalculateGenerationPoints(const Bounds& bounds, float itemRadius)
{
    // At half the default area, a radius of 0.4 gives a step of 0.2. The step never exceeds the
    // radius.
    const float step = std::max(std::min(bounds.floorArea() / DEFAULT_AREA, 1.f) * itemRadius, FINEST_STEP);
    m_generationPoints = GridSearch(itemRadius, step);
    if (m_generationPoints.size() <= TOO_FEW_POINTS)
        m_generationPoints = GridSearch(itemRadius, step / 2);
    // The centre stands in when no grid point fits, so the list is never left empty.
    if (m_generationPoints.empty())
        m_generationPoints = {m_collider->bounds().center()};
    Random::shared().Shuffle(m_generationPoints);
}

std::vector<Vec3> Area::GridSearch(float itemRadius, float step) const
{
    const Bounds box = m_collider->bounds();
    std::vector<Vec3> points;
    for (int x = 0, lastX = RoundToInt(box.size().x / step); x <= lastX; ++x) {
        for (int z = 0, lastZ = RoundToInt(box.size().z / step); z <= lastZ; ++z) {
            const Vec3 point = box.min + Vec3(x, 0, z) * step;
            const Ray drop{point + Vec3(0, DROP_HEIGHT, 0), {0, -1, 0}};
            const auto hit = Physics::SphereCast(drop, itemRadius, DROP_HEIGHT, Layers::SHAPE | Layers::SHAPE_WALL);
            // The first thing the falling sphere touches must be this very collider. Touching a
            // wall or another pen first rules the point out, which keeps items a full radius
            // clear.
            if (hit && hit->collider == m_collider.get())
                points.push_back(point);
        }
    }
    return points;
}

Vec3 Area::GetRandomGenerationPoint()
{
    if (m_generationPoints.empty())
        return m_collider->bounds().center();
    // The index moves on before it is used, and a point comes round again only after all the
    // others.
    m_generationIndex = (m_generationIndex + 1) % m_generationPoints.size();
    return m_generationPoints[m_generationIndex];
}

} // namespace rummage
