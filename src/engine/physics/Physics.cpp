/*
 * Answers spatial queries by way of Bullet and turns its results back into colliders. Each query
 * gets the world through FreshWorld, so that objects moved since the last step are found at their
 * new places. Casts, and the overlap with a ball, filter by layer in OnLayers, while OverlapBox
 * goes through the bodies itself.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace rummage::Physics {
namespace {

PhysicsWorld& FreshWorld()
{
    PhysicsWorld& world = PhysicsWorld::instance();
    world.FollowObjects();
    return world;
}

Collider* ColliderOf(const btCollisionObject* object)
{
    // Relies on the PhysicsBody constructor, which stores itself as the user pointer.
    return &static_cast<PhysicsBody*>(object->getUserPointer())->owner();
}

/// Goes by layer alone, so that it also finds what touches nothing.
template <class Callback>
struct OnLayers : Callback {
    template <class... Args>
    explicit OnLayers(LayerMask layers, Args... args) : Callback(args...), layers(layers)
    {
    }

    // Replaces Bullet's two-way test of group and mask. With `layers` 6, a collider whose bit is 2
    // or 4 is found, whatever it touches.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_collisionFilterGroup & layers; }

    LayerMask layers;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
        const btCollisionObjectWrapper* b, int, int) override
    {
        // Bullet may pass the pair in either order. The probe is the one without a user pointer,
        // so the other is the collider.
        Collider* collider = ColliderOf((a->getCollisionObject()->getUserPointer() ? a : b)->getCollisionObject());
        // Bullet also reports points that are close but still apart, with a positive distance. A
        // collider may yield several points, yet is listed once.
        if (point.getDistance() <= 0 && std::ranges::find(found, collider) == found.end())
            found.push_back(collider);
        return 0;
    }

    std::vector<Collider*> found;
};

} // namespace

std::optional<Hit> Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.PointAt(maxDistance));
    OnLayers<btCollisionWorld::ClosestRayResultCallback> result(layers, from, to);
    FreshWorld().dynamics().rayTest(from, to, result);
    if (!result.hasHit())
        return std::nullopt;
    // The fraction is of the whole cast: 0.25 of a cast 20 long gives a distance of 5.
    return Hit{ColliderOf(result.m_collisionObject), FromBullet(result.m_hitPointWorld),
        result.m_closestHitFraction * maxDistance};
}

std::optional<Hit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers)
{
    // Put this way round, the test sends a radius that is negative or not a number to the plain
    // ray as well.
    if (!(radius > 0))
        return Raycast(ray, maxDistance, layers);

    const btTransform from = ToBullet(ray.origin, NO_ROTATION), to = ToBullet(ray.PointAt(maxDistance), NO_ROTATION);
    const btSphereShape ball(radius);
    OnLayers<btCollisionWorld::ClosestConvexResultCallback> result(layers, from.getOrigin(), to.getOrigin());
    FreshWorld().dynamics().convexSweepTest(&ball, from, to, result);
    if (!result.hasHit())
        return std::nullopt;
    // The point lies on the surface that was hit, while the distance is how far the ball's centre
    // has travelled.
    return Hit{ColliderOf(result.m_hitCollisionObject), FromBullet(result.m_hitPointWorld),
        result.m_closestHitFraction * maxDistance};
}

std::vector<Collider*> OverlapBox(const Bounds& box, LayerMask layers)
{
    std::vector<Collider*> found;
    for (PhysicsBody* body : FreshWorld().bodies()) {
        // Compares boxes, not shapes, so a round or turned collider can be listed though only the
        // corner of its bounds reaches in.
        if ((body->layer().bit & layers) && body->bounds().Overlaps(box))
            found.push_back(&body->owner());
    }
    return found;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers)
{
    btSphereShape ball(radius);
    // The probe is never added to the world, so it can live on the stack for this one test.
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(ToBullet(center, NO_ROTATION));
    OnLayers<Overlaps> result(layers);
    FreshWorld().dynamics().contactTest(&probe, result);
    return result.found;
}

bool isAtRest()
{
    return FreshWorld().isAtRest();
}

void Step()
{
    PhysicsWorld::instance().Step();
}

} // namespace rummage::Physics
