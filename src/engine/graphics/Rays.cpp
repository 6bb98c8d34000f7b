/*
 * Builds a fresh mesh in each Draw. Every beam is three rows of four vertices, whose strength goes
 * into the colour's alpha. The spin comes straight from the clock, so no angle is stored between
 * frames.
 */
#include "engine/graphics/Rays.h"

#include "engine/render/Painter.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"

namespace rummage {

void Rays::ReadProperties(Properties& properties)
{
    Graphic::ReadProperties(properties);
    properties.Read("rays", m_count);
    properties.Read("spin", m_spin);
}

void Rays::Draw(Painter& painter)
{
    // Across one beam: where, as a share of the gap between two beams, and how strong.
    static constexpr Vec2 PROFILE[] = {{0, 0}, {0.08f, 1}, {0.46f, 1}, {0.54f, 0}};
    // Along it: how far out, and how strong.
    static constexpr Vec2 LENGTH[] = {{0, 1}, {0.5f, 0.75f}, {1, 0}};
    constexpr auto ACROSS = static_cast<uint32_t>(std::size(PROFILE));

    const Rect box = rectTransform().rect();
    const auto turn = static_cast<float>(std::fmod(Time::unscaledTime() * m_spin, 360) / 360);
    Triangles shape;
    for (int beam = 0; beam < m_count; ++beam) {
        for (Vec2 along : LENGTH) {
            for (Vec2 across : PROFILE) {
                // Subtracting the turn makes it clockwise, as angles grow anticlockwise with y up.
                const float angle = 2 * PI * ((beam + across.x) / m_count - turn);
                const auto at = static_cast<uint32_t>(shape.vertices.size());
                shape.vertices.push_back(
                    {box.center() + Vec2(std::cos(angle), std::sin(angle)) * box.size() * along.x / 2.f,
                        color() * Color(1, 1, 1, along.y * across.y)});
                // The first row and column have no earlier neighbours to join. Vertex 5 of a beam,
                // counting from 0, makes the triangles 5, 4, 0 and 5, 0, 1.
                if (along.x > 0 && across.x > 0)
                    shape.indices.insert(
                        shape.indices.end(), {at, at - 1, at - ACROSS - 1, at, at - ACROSS - 1, at - ACROSS});
            }
        }
    }
    painter.Draw(shape);
}

} // namespace rummage
