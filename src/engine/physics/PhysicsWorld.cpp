#include "engine/physics/PhysicsWorld.h"

#include "engine/core/PerRun.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Time.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace rummage {
namespace {

constexpr float STEP = Time::FIXED_DELTA_TIME;
constexpr float TOUCH_DISTANCE = 0.02f;

// A heap left to itself creeps for ever, so once nothing in it is moving to speak of, all of it stops together.
// What counts as still grows with the time since it was disturbed, but never to the speed of something that falls.
constexpr float STILL_SPEED_AT_FIRST = 0.06f;
constexpr float STILL_SPEED_AT_LAST = 0.7f;
constexpr float PATIENCE_FROM = 1.5f;
constexpr float PATIENCE_UNTIL = 4.5f;
constexpr float STILL_TIME = 0.2f;
/// How far round a disturbance bodies are loosened. The rest of a heap stays firm.
constexpr float LOOSENING_REACH = 0.3f;

PerRun<PhysicsWorld> s_world;

/// Lets a pair meet only when one of them can move, and each is of a layer that the other touches.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override
    {
        const auto moves = [](btBroadphaseProxy* proxy) {
            return !static_cast<btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
        };
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask)
            && (b->m_collisionFilterGroup & a->m_collisionFilterMask) && (moves(a) || moves(b));
    }
} s_pairFilter;

/// Loosens the bodies that reach into a box. The broadphase offers some more, since it pads what moves.
struct Loosener : btBroadphaseAabbCallback {
    Loosener(const btVector3& min, const btVector3& max) : min(min), max(max) { }

    bool process(const btBroadphaseProxy* proxy) override
    {
        if (TestAabbAgainstAabb2(min, max, proxy->m_aabbMin, proxy->m_aabbMax))
            static_cast<PhysicsBody*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer())
                ->Loosen();
        return true;
    }

    btVector3 min, max;
};

/// Asks for the parts of a manifold that IsTouching and ReportContacts read. The manifolds lie apart in memory, and
/// asking for them some places ahead lets the waits for each overlap.
void ReadAhead(const btPersistentManifold& manifold)
{
    const btManifoldPoint* points = &manifold.getContactPoint(0);
    __builtin_prefetch(&points->m_distance1);
    // Its bodies and its count of points follow its points.
    __builtin_prefetch(points + MANIFOLD_CACHE_SIZE);
}

/// Calls `visit` on each body of the list in turn, asking for each one's data some places ahead, since the bodies and
/// their objects lie apart in memory.
template <class Visit>
void ForEachReadingAhead(const std::vector<PhysicsBody*>& bodies, Visit visit)
{
    constexpr size_t STAGE = 3;
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (i + 3 * STAGE < bodies.size())
            bodies[i + 3 * STAGE]->ReadAhead();
        if (i + 2 * STAGE < bodies.size())
            bodies[i + 2 * STAGE]->ReadAheadParts();
        if (i + STAGE < bodies.size())
            bodies[i + STAGE]->ReadAheadObject();
        visit(*bodies[i]);
    }
}

bool IsTouching(const btPersistentManifold& manifold)
{
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() < TOUCH_DISTANCE)
            return true;
    }
    return false;
}

} // namespace

btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

struct PhysicsWorld::Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : m_simulation(std::make_unique<Simulation>())
{
    m_simulation->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&s_pairFilter);
    dynamics().setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = dynamics().getSolverInfo();
    // Bodies that start inside each other ease apart and gain no speed from it.
    solver.m_splitImpulsePenetrationThreshold = -0.005f;
    solver.m_restitutionVelocityThreshold = 3;
    solver.m_warmstartingFactor = 0.95f;
    solver.m_linearSlop = 0.01f;
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::dynamics()
{
    return m_simulation->dynamics;
}

PhysicsWorld& PhysicsWorld::instance()
{
    return *s_world;
}

void PhysicsWorld::Add(PhysicsBody& body)
{
    if (body.rigid().getUserIndex() < 0)
        body.rigid().setUserIndex(++m_lastNumber);
    dynamics().addRigidBody(&body.rigid(), body.layer().bit, body.layer().touches);
    m_bodies.push_back(&body);
}

void PhysicsWorld::Remove(PhysicsBody& body)
{
    dynamics().removeRigidBody(&body.rigid());
    std::erase(m_bodies, &body);
}

void PhysicsWorld::FollowObjects()
{
    // A body that changes size leaves the list and joins it again.
    m_following.assign(m_bodies.begin(), m_bodies.end());
    ForEachReadingAhead(m_following, [](PhysicsBody& body) { body.FollowObject(); });
}

void PhysicsWorld::Disturb(const PhysicsBody& cause)
{
    const btBroadphaseProxy& place = *cause.rigid().getBroadphaseHandle();
    const btVector3 reach = ToBullet(Vec3(LOOSENING_REACH));
    Loosener loosener(place.m_aabbMin - reach, place.m_aabbMax + reach);
    m_simulation->broadphase.aabbTest(loosener.min, loosener.max, loosener);
    m_atRest = false;
    m_sinceDisturbed = 0;
    m_stillFor = 0;
}

void PhysicsWorld::Step()
{
    FollowObjects();
    if (m_atRest)
        return;

    for (PhysicsBody* body : m_bodies)
        body->BeginStep();
    dynamics().stepSimulation(STEP, 0);
    Settle();
    ReportContacts();
}

void PhysicsWorld::Settle()
{
    float fastest = 0;
    ForEachReadingAhead(m_bodies, [&](PhysicsBody& body) {
        if (body.isDynamic()) {
            body.EndStep();
            fastest = std::max(fastest, body.speed());
        }
    });

    m_sinceDisturbed += STEP;
    const float impatience = InverseLerp(PATIENCE_FROM, PATIENCE_UNTIL, m_sinceDisturbed);
    m_stillFor = fastest < Lerp(STILL_SPEED_AT_FIRST, STILL_SPEED_AT_LAST, impatience) ? m_stillFor + STEP : 0;
    m_atRest = m_stillFor >= STILL_TIME;
    if (!m_atRest)
        return;
    for (PhysicsBody* body : m_bodies)
        body->Rest();
}

void PhysicsWorld::ReportContacts()
{
    ++m_step;
    m_touches.clear();
    constexpr int READ_AHEAD = 4;
    btCollisionDispatcher& dispatcher = m_simulation->dispatcher;
    for (int i = 0; i < std::min(READ_AHEAD, dispatcher.getNumManifolds()); ++i)
        ReadAhead(*dispatcher.getManifoldByIndexInternal(i));
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        if (i + READ_AHEAD < dispatcher.getNumManifolds())
            ReadAhead(*dispatcher.getManifoldByIndexInternal(i + READ_AHEAD));
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (!IsTouching(manifold))
            continue;
        const btCollisionObject* first = manifold.getBody0();
        const btCollisionObject* second = manifold.getBody1();
        if (first->getUserIndex() > second->getUserIndex())
            std::swap(first, second);
        auto* a = static_cast<PhysicsBody*>(first->getUserPointer());
        auto* b = static_cast<PhysicsBody*>(second->getUserPointer());
        PhysicsBody::Touches& touches = a->touches();
        if (touches.step != m_step) {
            // A body that touched nothing in the last step, or was out of the world, starts with no contacts.
            std::swap(touches.before, touches.now);
            if (touches.step != m_step - 1)
                touches.before.clear();
            touches.now.clear();
            touches.step = m_step;
        }
        // Parts of a compound body make a pair meet more than once.
        const int other = second->getUserIndex();
        if (std::ranges::find(touches.now, other) != touches.now.end())
            continue;
        touches.now.push_back(other);
        m_touches.push_back({uint64_t(first->getUserIndex()) << 32 | uint32_t(other), a, b,
            std::ranges::find(touches.before, other) == touches.before.end()});
    }
    // By the pair's numbers, so that the handlers run in an order that the simulation's own does not change.
    std::ranges::sort(m_touches, {}, &Touch::pair);

    // Handlers may take bodies out of the world, which changes its list of contacts, and may destroy objects, whose
    // bodies last until the end of the frame.
    for (const auto& [pair, a, b, isNew] : m_touches) {
        for (const auto& [self, other] : {std::pair(a, b), std::pair(b, a)}) {
            const Contact contact{other->owner(), other->velocityBeforeStep() - self->velocityBeforeStep()};
            if (isNew)
                self->owner().OnContact.Raise(contact);
            self->owner().OnContactStay.Raise(contact);
        }
    }
}

} // namespace rummage
