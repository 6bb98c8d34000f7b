/*
 * Passes a collider's motion settings on to its PhysicsBody, which holds the state, so nothing
 * here is cached.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"

namespace rummage {

RigidBody::RigidBody(ColliderShape shape, Layer layer) : Collider(std::move(shape), layer)
{
    // PhysicsBody's own flag starts out false, so a new rigid body has to be made dynamic here.
    setKinematic(false);
}

bool RigidBody::isKinematic() const
{
    return !m_body->isDynamic();
}

void RigidBody::setKinematic(bool kinematic)
{
    m_body->setDynamic(!kinematic);
}

bool RigidBody::usesGravity() const
{
    return m_body->usesGravity();
}

void RigidBody::setUseGravity(bool use)
{
    m_body->setUseGravity(use);
}

void RigidBody::setVerticalOnly(bool isOn)
{
    m_body->setVerticalOnly(isOn);
}

Vec3 RigidBody::velocity() const
{
    return m_body->velocity();
}

void RigidBody::setVelocity(Vec3 velocity)
{
    // Both velocities are set together, so the current spin is handed back unchanged. A kinematic
    // body takes neither.
    m_body->SetVelocities(velocity, angularVelocity());
}

Vec3 RigidBody::angularVelocity() const
{
    return m_body->angularVelocity();
}

void RigidBody::setAngularVelocity(Vec3 angular)
{
    m_body->SetVelocities(velocity(), angular);
}

void RigidBody::setConstantForce(Vec3 force)
{
    m_body->setConstantForce(force);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius)
{
    const Vec3 away = object().position() - center;
    const float distance = glm::length(away);
    const Vec3 direction = distance > 0 ? away / distance : Vec3(0, 1, 0);
    // On a mass of 1, force times the step's length is the change in velocity. With radius 4 and
    // distance 1, three quarters of the force acts.
    setVelocity(velocity() + direction * force * InverseLerp(radius, 0, distance) * Time::FIXED_DELTA_TIME);
}

void RigidBody::ReadProperties(Properties& properties)
{
    Collider::ReadProperties(properties);
    // Without the key, the body stays as it was.
    if (bool kinematic; properties.Read("kinematic", kinematic))
        setKinematic(kinematic);
}

} // namespace rummage
