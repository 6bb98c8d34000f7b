/*
 * Creates the side walls, the tray guard and the ceiling once, and afterwards only moves them.
 * MatchScreenSpaceArea places the four sides and records the bounds, while GuardTray places the
 * guard independently. Both need OnCreate to have run, since it makes the objects they move.
 */
#include "level/board/Walls.h"

#include "engine/physics/Collider.h"
#include "engine/world/Camera.h"
#include "level/items/Layers.h"

namespace rummage {
namespace {

constexpr float PADDING_TOP = 0.9f;
constexpr float PADDING_BOTTOM = -0.4f;
constexpr float PADDING_LEFT = 0.1f;
constexpr float PADDING_RIGHT = 0.1f;
constexpr float PADDING_TRAY = 0.2f;
constexpr float BOUNDS_HEIGHT = 8;
/// Low enough that an item against it still reaches into the bounds.
constexpr float CEILING_HEIGHT = 8.25f;
/// Every wall is a cube this large: nothing can pass through one or get round it.
constexpr float THICKNESS = 40;

Object& AddWall(Object& parent, const char* name, Layers::Bit layer, Vec3 outward)
{
    Object& wall = parent.AddChild(name);
    // This is the final place of the ceiling alone; the others wait here until they are
    // positioned.
    wall.setLocalPosition(outward * CEILING_HEIGHT);
    // The box is shifted outward by half its thickness, 20 of 40, so its inner face lies at the
    // object's origin. Positioning the object therefore positions the face.
    wall.Add<Collider>(ColliderShape::Box(Vec3(THICKNESS), outward * THICKNESS / 2.f), Layers::Of(layer))
        .setFriction(0);
    return wall;
}

} // namespace

void Walls::OnCreate()
{
    m_left = AddWall(object(), "Left", Layers::WALL, {-1, 0, 0});
    m_right = AddWall(object(), "Right", Layers::WALL, {1, 0, 0});
    m_top = AddWall(object(), "Top", Layers::WALL, {0, 0, 1});
    m_bottom = AddWall(object(), "Bottom", Layers::WALL, {0, 0, -1});
    m_trayGuard = AddWall(object(), "TrayGuard", Layers::TRAY_GUARD, {0, 0, -1});
    AddWall(object(), "Ceiling", Layers::CEILING, {0, 1, 0});
}

void Walls::MatchScreenSpaceArea(const Rect& area)
{
    const Vec3 first = Camera::main()->ScreenPointToGround(area.min);
    const Vec3 second = Camera::main()->ScreenPointToGround(area.max);
    // The bottom padding is negative and widens the room: ground edges at z -5 and 5 give -5.4 and
    // 4.1.
    m_bounds = {glm::min(first, second) + Vec3(PADDING_LEFT, 0, PADDING_BOTTOM),
        glm::max(first, second) + Vec3(-PADDING_RIGHT, BOUNDS_HEIGHT, -PADDING_TOP)};
    m_left->setPosition({m_bounds.min.x, 0, 0});
    m_right->setPosition({m_bounds.max.x, 0, 0});
    m_bottom->setPosition({0, 0, m_bounds.min.z});
    m_top->setPosition({0, 0, m_bounds.max.z});
}

void Walls::GuardTray(float z)
{
    m_trayGuard->setPosition({0, 0, z + PADDING_TRAY});
}

} // namespace rummage
