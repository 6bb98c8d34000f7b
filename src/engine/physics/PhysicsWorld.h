// The simulation of one run. Only the physics folder uses it.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class btDiscreteDynamicsWorld;
class btTransform;
class btVector3;

namespace rummage {

class PhysicsBody;

btVector3 ToBullet(Vec3 v);
btTransform ToBullet(Vec3 position, Quat rotation);
Vec3 FromBullet(const btVector3& v);

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& instance();

    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);
    const std::vector<PhysicsBody*>& bodies() const { return m_bodies; }
    btDiscreteDynamicsWorld& dynamics();

    void FollowObjects();
    void Step();

    /// Wakes everything, and loosens what lies near `cause`.
    void Disturb(const PhysicsBody& cause);
    bool isAtRest() const { return m_atRest; }

private:
    struct Simulation;
    /// Two bodies that touch in this step.
    struct Touch {
        /// The bodies' numbers, the lower in the upper half: sorting by it sorts by the pair.
        uint64_t pair;
        PhysicsBody *a, *b;
        bool isNew;
    };

    void Settle();
    void ReportContacts();

    std::unique_ptr<Simulation> m_simulation;
    std::vector<PhysicsBody*> m_bodies;
    /// A copy of the list for walking it, kept to save allocating one for every step.
    std::vector<PhysicsBody*> m_following;
    std::vector<Touch> m_touches;
    int64_t m_step = 0;
    int m_lastNumber = 0;
    float m_sinceDisturbed = 0;
    float m_stillFor = 0;
    bool m_atRest = true;
};

} // namespace rummage
