// A solid that follows its object's pose and scale, and that bodies and casts run into while it is live.
// In a template, `box="x y z"` and `center` give it a box, and `collidesAs="name"` the shapes of a model.
#pragma once

#include "engine/core/Event.h"
#include "engine/models/Model.h"
#include "engine/physics/Layer.h"
#include "engine/scene/Component.h"
#include "engine/world/Bounds.h"

namespace rummage {

class Collider;
class PhysicsBody;

struct Contact {
    Collider& other;
    /// How fast the two moved against each other just before.
    Vec3 relativeVelocity;
};

/// The union of its pieces, which may well be concave.
struct ColliderShape {
    std::vector<ModelCollider> primitives;
    /// The corners of convex pieces.
    std::vector<std::vector<Vec3>> hulls;

    static ColliderShape Box(Vec3 size, Vec3 center = Vec3(0));
    /// The prism over a polygon in x and z.
    static ColliderShape Slab(const std::vector<Vec2>& outline, float bottom, float top);
    /// A wall that stands round the outside of a polygon in x and z.
    static ColliderShape Fence(const std::vector<Vec2>& outline, float thickness, float height);
};

class Collider : public Component {
public:
    explicit Collider(ColliderShape shape = {}, Layer layer = {});
    ~Collider() override;

    void setShape(ColliderShape shape);

    Layer layer() const;
    void setLayer(Layer layer);

    /// A coefficient without unit: 0 is ice, and a collider starts at 0.7. Those of two colliders multiply.
    void setFriction(float friction);

    /// The world's box around it.
    Bounds bounds() const;

    /// Raised after the physics step in which it first touches another.
    Event<const Contact&> OnContact;
    /// Raised after every step of a touch, until everything has come to rest.
    Event<const Contact&> OnContactStay;

protected:
    void ReadProperties(Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<PhysicsBody> m_body;
};

} // namespace rummage
