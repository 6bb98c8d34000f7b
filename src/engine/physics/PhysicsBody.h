// The simulation's side of a Collider. Only the physics folder uses it.
#pragma once

#include "engine/physics/Collider.h"

class btCollisionShape;
class btRigidBody;

namespace rummage {

class PhysicsBody {
public:
    PhysicsBody(Collider& owner, ColliderShape shape, Layer layer);
    ~PhysicsBody();

    Collider& owner() const { return m_owner; }
    btRigidBody& rigid() const { return *m_rigid; }

    void EnterWorld();
    void LeaveWorld();

    void setShape(ColliderShape shape);
    Layer layer() const { return m_layer; }
    void setLayer(Layer layer);
    /// As Collider::setFriction: a coefficient without unit.
    void setFriction(float friction);
    bool isDynamic() const { return m_dynamic; }
    void setDynamic(bool dynamic);
    bool usesGravity() const { return m_usesGravity; }
    void setUseGravity(bool use);
    void setVerticalOnly(bool isOn);
    /// As RigidBody::setConstantForce: world units a second squared, on a mass of 1.
    void setConstantForce(Vec3 force);

    Vec3 velocity() const;
    Vec3 angularVelocity() const;
    /// Of its fastest part, roughly.
    float speed() const;
    /// Only a dynamic body takes them.
    void SetVelocities(Vec3 linear, Vec3 angular);
    Vec3 velocityBeforeStep() const { return m_velocityBeforeStep; }

    Bounds bounds();

    /// Ask for what the world's walks over its bodies read of this one, in three stages some places apart, since each
    /// stage finds where the next one's data lies: the body itself, then its simulated body and its collider, then its
    /// object.
    void ReadAhead() const;
    void ReadAheadParts() const;
    void ReadAheadObject() const;
    /// Takes the object's pose and scale if something else has changed them.
    void FollowObject();
    void BeginStep();
    /// Gives the object the pose that the step ended in, and brakes the body if it is only creeping.
    void EndStep();
    /// Takes the brake off for a while.
    void Loosen() { m_creepTime = 0; }
    /// Stops it, with the brake full on.
    void Rest();

    /// By number, the bodies that it touched in the world's last step and in its current one. Of two that touch, the
    /// lower-numbered keeps the pair.
    struct Touches {
        std::vector<int> before, now;
        /// The world's step that `now` belongs to.
        int64_t step = -1;
    };
    Touches& touches() { return m_touches; }

private:
    void TakeObjectPose();
    void MoveObject();
    void BuildShape();
    void RefreshMass();
    void Disturb() const;
    template <class Change>
    void ChangeOutsideWorld(Change change);

    Collider& m_owner;
    ColliderShape m_shape;
    Layer m_layer;
    /// The last is the whole.
    std::vector<std::unique_ptr<btCollisionShape>> m_pieces;
    std::unique_ptr<btRigidBody> m_rigid;

    /// A lone piece is simulated as itself, which is much cheaper than a group of one. This is where it sits.
    Vec3 m_offset{0};
    Quat m_turn = NO_ROTATION;

    std::optional<Vec3> m_builtScale;
    Mat4 m_knownPose{0};
    Vec3 m_constantForce{0};
    Vec3 m_velocityBeforeStep{0};
    Touches m_touches;
    float m_creepTime = 0;
    bool m_usesGravity = true;
    bool m_dynamic = false;
    bool m_inWorld = false;
};

} // namespace rummage
