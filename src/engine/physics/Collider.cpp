/*
 * Builds collision shapes from boxes and outlines, and ties a PhysicsBody to the life of a
 * component. The body exists from construction on, but stands in the world only between OnEnable
 * and OnDisable. The setters just pass on to it and so work in either state.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/templates/Properties.h"
#include "engine/world/Polygon.h"

namespace rummage {
namespace {

// Each base point gives a lower and an upper corner, so a triangle gives six.
std::vector<Vec3> Prism(std::initializer_list<Vec2> base, float bottom, float top)
{
    std::vector<Vec3> corners;
    for (Vec2 point : base)
        corners.insert(corners.end(), {{point.x, bottom, point.y}, {point.x, top, point.y}});
    return corners;
}

} // namespace

ColliderShape ColliderShape::Box(Vec3 size, Vec3 center)
{
    // Primitives hold half extents: a size of 2, 4, 6 is stored as 1, 2, 3.
    return {{{ModelCollider::Shape::BOX, center, NO_ROTATION, size / 2.f}}};
}

ColliderShape ColliderShape::Slab(const Polygon& outline, float bottom, float top)
{
    ColliderShape shape;
    // A hull must be convex and the outline need not be, so each triangle becomes a prism of its
    // own. A square gives two.
    const std::vector<Vec2> corners = Triangulate(outline);
    for (size_t i = 0; i < corners.size(); i += 3)
        shape.hulls.push_back(Prism({corners[i], corners[i + 1], corners[i + 2]}, bottom, top));
    return shape;
}

ColliderShape ColliderShape::Fence(const Polygon& outline, float thickness, float height)
{
    ColliderShape shape;
    // Both outlines are indexed alike below, so Inflate has to keep the number and order of the
    // corners. A height of 4 gives walls from -1 to 4.
    const Polygon outer = Inflate(outline, thickness);
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        // It reaches under the ground too, so that down is never the shortest way out of it.
        shape.hulls.push_back(Prism({outline[i], outline[next], outer[next], outer[i]}, -height / 4, height));
    }
    return shape;
}

Collider::Collider(ColliderShape shape, Layer layer)
    : m_body(std::make_unique<PhysicsBody>(*this, std::move(shape), layer))
{
}

Collider::~Collider() = default;

void Collider::setShape(ColliderShape shape)
{
    m_body->setShape(std::move(shape));
}

Layer Collider::layer() const
{
    return m_body->layer();
}

void Collider::setLayer(Layer layer)
{
    m_body->setLayer(layer);
}

void Collider::setFriction(float friction)
{
    m_body->setFriction(friction);
}

Bounds Collider::bounds() const
{
    return m_body->bounds();
}

void Collider::ReadProperties(Properties& properties)
{
    Vec3 size{0}, center{0};
    // Read ahead of the box that uses it; without a box it has no effect. When both are given,
    // `collidesAs` comes later and replaces the box.
    properties.Read("center", center);
    if (properties.Read("box", size))
        setShape(ColliderShape::Box(size, center));

    if (std::string name; properties.Read("collidesAs", name)) {
        if (const Model* model = Models::Find(name))
            setShape({model->colliders});
        else
            properties.Fail("collidesAs", "names no model");
    }
}

void Collider::OnEnable()
{
    m_body->EnterWorld();
}

void Collider::OnDisable()
{
    m_body->LeaveWorld();
}

} // namespace rummage
