// A collider of mass 1 that falls, tumbles and moves its object. Setting the object's pose puts it there.
#pragma once

#include "engine/physics/Collider.h"

namespace rummage {

class RigidBody : public Collider {
public:
    explicit RigidBody(ColliderShape shape = {}, Layer layer = {});

    /// A kinematic body stands still and only follows its object. In a template, `kinematic`.
    bool isKinematic() const;
    void setKinematic(bool kinematic);

    bool usesGravity() const;
    void setUseGravity(bool use);

    /// Lets it rise and fall, but neither slide nor turn.
    void setVerticalOnly(bool isOn);

    /// World units a second.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Radians a second about its direction.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);

    /// In world units a second squared, which on its mass of 1 is also its acceleration: -Physics::GRAVITY cancels
    /// gravity. Acts on it until it is set to zero.
    void setConstantForce(Vec3 force);

    /// Pushes it away from `center` for one step, with a force that fades to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 center, float radius);

protected:
    void ReadProperties(Properties& properties) override;
};

} // namespace rummage
