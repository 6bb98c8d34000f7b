// The simulation of one run. Only the physics folder uses it.
#pragma once

#include "engine/core/Math.h"

#include <btBulletDynamicsCommon.h>

#include <utility>
#include <vector>

namespace rummage {

class PhysicsBody;

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

class PhysicsWorld {
public:
    PhysicsWorld();
    static PhysicsWorld& instance();

    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);
    const std::vector<PhysicsBody*>& bodies() const { return m_bodies; }
    btDiscreteDynamicsWorld& dynamics() { return m_dynamics; }

    void FollowObjects();
    void Step();

    /// Wakes everything.
    void Disturb();
    bool isAtRest() const { return m_atRest; }

private:
    /// The numbers of two bodies.
    using Pair = std::pair<int, int>;

    void Settle();
    void ReportContacts();

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_dynamics{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};

    std::vector<PhysicsBody*> m_bodies;
    std::vector<Pair> m_touching;
    int m_lastNumber = 0;
    float m_sinceDisturbed = 0;
    float m_stillFor = 0;
    bool m_atRest = true;
};

} // namespace rummage
