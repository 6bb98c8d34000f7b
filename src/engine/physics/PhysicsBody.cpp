/*
 * Keeps a Bullet rigid body in step with its collider's object, in both directions. FollowObject
 * takes over a pose or scale set from outside, EndStep writes the simulated pose back, and
 * m_knownPose tells the two apart. A new shape, layer, scale or dynamic state takes the body out
 * of the world and back in. BeginStep must run before a simulation step and EndStep after it,
 * since the second compares velocities with what the first saved. Disturb tells the world that
 * something may have to move again.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

#include <btBulletDynamicsCommon.h>

namespace rummage {
namespace {

constexpr float FRICTION = 0.7f;
constexpr float BOUNCINESS = 0.4f;
// Keeps an object scaled to nothing from getting a shape without thickness.
constexpr float SMALLEST_SCALE = 0.01f;
constexpr float HULL_MARGIN = 0.01f;
/// Bodies turn as if their weight lay further out, which keeps thin ones from shivering under a heap.
constexpr float INERTIA_FACTOR = 2;

// Shares of its speed that a body loses in a step. One that creeps is braked the harder the longer it has crept.
constexpr float SPIN_DRAG = 0.02f;
constexpr float BRAKE_AT_FIRST = 0.05f;
constexpr float BRAKE_AT_LAST = 0.7f;
constexpr float BRAKING_FROM = 0.4f;
constexpr float BRAKING_UNTIL = 2.5f;
constexpr float CREEP_SPEED = 1.2f;
/// Under this a fully braked body stays just where it is, so a tap in one corner of a heap does not stir the others.
constexpr float STUCK_SPEED = 0.25f;

std::unique_ptr<btCollisionShape> MakePrimitive(const ModelCollider& piece, Vec3 scale)
{
    const Vec3 half = piece.halfExtents * scale;
    switch (piece.shape) {
    case ModelCollider::Shape::SPHERE: return std::make_unique<btSphereShape>(half.x);
    case ModelCollider::Shape::CAPSULE:
        // Bullet's capsule height leaves out the round ends. Half extents of 0.3 and 1 give 2 *
        // 0.7 = 1.4, and 2 with both ends. One wider than high becomes a ball.
        return std::make_unique<btCapsuleShape>(half.x, 2 * std::max(half.y - half.x, 0.f));
    case ModelCollider::Shape::CYLINDER: return std::make_unique<btCylinderShape>(ToBullet(half));
    case ModelCollider::Shape::BOX: break;
    }
    return std::make_unique<btBoxShape>(ToBullet(half));
}

std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& corners, Vec3 scale)
{
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(HULL_MARGIN);
    for (Vec3 corner : corners)
        hull->addPoint(ToBullet(corner * scale));
    return hull;
}

} // namespace

PhysicsBody::PhysicsBody(Collider& owner, ColliderShape shape, Layer layer)
    : m_owner(owner), m_shape(std::move(shape)), m_layer(layer),
      m_rigid(std::make_unique<btRigidBody>(0, nullptr, nullptr))
{
    m_rigid->setUserPointer(this);
    m_rigid->setFriction(FRICTION);
    m_rigid->setRestitution(BOUNCINESS);
    // Without this flag, adding the body to the world would overwrite the gravity that BeginStep
    // sets for it alone.
    m_rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
}

PhysicsBody::~PhysicsBody()
{
    LeaveWorld();
}

void PhysicsBody::EnterWorld()
{
    // This builds the shape, which RefreshMass needs for the inertia. It must also come before
    // m_inWorld is set, or a new scale would send it out of the world instead of building.
    FollowObject();
    RefreshMass();
    m_inWorld = true;
    PhysicsWorld::instance().Add(*this);
    Disturb();
}

void PhysicsBody::LeaveWorld()
{
    if (!m_inWorld)
        return;
    // Comes while m_inWorld still holds, since Disturb does nothing after that, and what leaned on
    // this body has to notice that it goes.
    Disturb();
    PhysicsWorld::instance().Remove(*this);
    m_inWorld = false;
}

/// The simulation only takes a new layer or mass from a body that is added to it.
template <class Change>
void PhysicsBody::ChangeOutsideWorld(Change change)
{
    const bool wasInWorld = m_inWorld;
    LeaveWorld();
    change();
    if (wasInWorld)
        EnterWorld();
}

void PhysicsBody::setShape(ColliderShape shape)
{
    ChangeOutsideWorld([&] {
        m_shape = std::move(shape);
        // Forces a rebuild in the next FollowObject, even if the object has not moved.
        m_builtScale.reset();
    });
}

void PhysicsBody::setLayer(Layer layer)
{
    if (layer != m_layer)
        ChangeOutsideWorld([&] { m_layer = layer; });
}

void PhysicsBody::setFriction(float friction)
{
    m_rigid->setFriction(friction);
}

void PhysicsBody::setDynamic(bool dynamic)
{
    if (dynamic == m_dynamic)
        return;
    // Done before m_dynamic changes, as SetVelocities ignores a body that is not dynamic. One that
    // stops being dynamic thus keeps no speed.
    SetVelocities(Vec3(0), Vec3(0));
    ChangeOutsideWorld([&] { m_dynamic = dynamic; });
}

void PhysicsBody::setUseGravity(bool use)
{
    if (std::exchange(m_usesGravity, use) != use)
        Disturb();
}

void PhysicsBody::setVerticalOnly(bool isOn)
{
    // A factor of 0 cancels pushes along x and z, and all turning.
    const float freedom = isOn ? 0 : 1;
    m_rigid->setLinearFactor({freedom, 1, freedom});
    m_rigid->setAngularFactor(freedom);
    Disturb();
}

void PhysicsBody::setConstantForce(Vec3 force)
{
    if (std::exchange(m_constantForce, force) != force)
        Disturb();
}

Vec3 PhysicsBody::velocity() const
{
    return FromBullet(m_rigid->getLinearVelocity());
}

Vec3 PhysicsBody::angularVelocity() const
{
    return FromBullet(m_rigid->getAngularVelocity());
}

float PhysicsBody::speed() const
{
    // Turning counts as the speed of a point half a unit from the axis: 2 radians a second count
    // as 1.
    return std::max(glm::length(velocity()), glm::length(angularVelocity()) / 2);
}

void PhysicsBody::SetVelocities(Vec3 linear, Vec3 angular)
{
    if (!m_dynamic)
        return;
    m_rigid->setLinearVelocity(ToBullet(linear));
    m_rigid->setAngularVelocity(ToBullet(angular));
    Disturb();
}

Bounds PhysicsBody::bounds()
{
    FollowObject();
    btVector3 min, max;
    m_rigid->getAabb(min, max);
    return {FromBullet(min), FromBullet(max)};
}

void PhysicsBody::ReadAhead() const
{
    // The three read-aheads build on each other: this one fetches the body, ReadAheadParts follows
    // its pointers, and ReadAheadObject reads the owner to reach its object. They are hints to the
    // cache and change no result.
    constexpr size_t LINE = 64;
    for (size_t at = 0; at < sizeof(*this); at += LINE)
        __builtin_prefetch(reinterpret_cast<const char*>(this) + at);
}

void PhysicsBody::ReadAheadParts() const
{
    const btRigidBody& rigid = *m_rigid;
    __builtin_prefetch(&rigid.getWorldTransform());
    __builtin_prefetch(&rigid.getLinearVelocity());
    __builtin_prefetch(&rigid.getAngularVelocity());
    __builtin_prefetch(&m_owner);
}

void PhysicsBody::ReadAheadObject() const
{
    __builtin_prefetch(&m_owner.object());
}

void PhysicsBody::FollowObject()
{
    const Object& object = m_owner.object();
    if (m_builtScale && object.localToWorld() == m_knownPose)
        return;

    const Vec3 scale = glm::max(glm::abs(object.worldScale()), Vec3(SMALLEST_SCALE));
    if (scale != m_builtScale) {
        if (m_inWorld)
            return ChangeOutsideWorld([] {});
        m_builtScale = scale;
        BuildShape();
    }

    TakeObjectPose();
    // Queries between steps go by Bullet's stored boxes, which would otherwise still lie at the
    // old place.
    if (m_inWorld)
        PhysicsWorld::instance().dynamics().updateSingleAabb(m_rigid.get());
    Disturb();
}

void PhysicsBody::BeginStep()
{
    m_velocityBeforeStep = velocity();
    if (m_dynamic)
        m_rigid->setGravity(ToBullet((m_usesGravity ? Physics::GRAVITY : Vec3(0)) + m_constantForce));
}

void PhysicsBody::EndStep()
{
    constexpr float STEP = Time::FIXED_DELTA_TIME;
    const bool isSlow = glm::length(velocity()) < CREEP_SPEED;
    // A body in free fall gains the full gravity * STEP downwards. One that gains less than half
    // of it is held up by something, and only such a body is braked.
    const bool isFalling = (velocity() - m_velocityBeforeStep).y < m_rigid->getGravity().y() * STEP / 2;
    m_creepTime = isSlow ? m_creepTime + STEP : 0;
    // After 1.45 seconds of creeping the firmness is 1.05 / 2.1 = 0.5, so the brake takes 0.05 +
    // 0.5 * 0.65 = 0.375 of the speed in a step. The test for exactly 1 below counts on
    // InverseLerp to clamp, as the creep time grows on.
    const float firmness = InverseLerp(BRAKING_FROM, BRAKING_UNTIL, m_creepTime);
    const float brake = isSlow && !isFalling ? Lerp(BRAKE_AT_FIRST, BRAKE_AT_LAST, firmness) : 0;
    const bool isStuck = firmness == 1 && !isFalling && speed() < STUCK_SPEED;
    if (isStuck)
        TakeObjectPose();
    else
        MoveObject();
    m_rigid->setLinearVelocity(m_rigid->getLinearVelocity() * (1 - brake));
    m_rigid->setAngularVelocity(m_rigid->getAngularVelocity() * (1 - std::max(brake, SPIN_DRAG)));
}

void PhysicsBody::Rest()
{
    m_rigid->setLinearVelocity({0, 0, 0});
    m_rigid->setAngularVelocity({0, 0, 0});
    // Counts as having crept long enough for the full brake, so a weak nudge after the rest leaves
    // it stuck at once.
    m_creepTime = BRAKING_UNTIL;
}

void PhysicsBody::TakeObjectPose()
{
    const Object& object = m_owner.object();
    const Quat rotation = glm::normalize(object.rotation());
    // The body's origin is the middle of a lone piece, not the object's own, so the offset is
    // turned along with the object. MoveObject undoes exactly this.
    m_rigid->setCenterOfMassTransform(ToBullet(object.position() + rotation * m_offset, rotation * m_turn));
    m_knownPose = object.localToWorld();
}

void PhysicsBody::MoveObject()
{
    const btTransform& pose = m_rigid->getWorldTransform();
    const btQuaternion turned = pose.getRotation();
    // Bullet's rotation is the object's times m_turn, so the conjugate takes m_turn off again.
    // Quat wants w first.
    const Quat rotation = Quat(turned.w(), turned.x(), turned.y(), turned.z()) * glm::conjugate(m_turn);
    Object& object = m_owner.object();
    object.setPosition(FromBullet(pose.getOrigin()) - rotation * m_offset);
    object.setRotation(rotation);
    // Read back from the object, so that FollowObject does not take this move for one from
    // outside.
    m_knownPose = object.localToWorld();
}

void PhysicsBody::BuildShape()
{
    const Vec3 scale = *m_builtScale;
    // A lone primitive needs no compound: the body itself is shifted and turned to fit it. A
    // centre of 0, 1, 0 at scale 2 gives an offset of 0, 2, 0.
    const bool isLone = m_shape.primitives.size() == 1 && m_shape.hulls.empty();
    m_offset = isLone ? m_shape.primitives[0].center * scale : Vec3(0);
    m_turn = isLone ? m_shape.primitives[0].rotation : NO_ROTATION;

    m_pieces.clear();
    if (isLone) {
        m_pieces.push_back(MakePrimitive(m_shape.primitives[0], scale));
    } else {
        // The flag gives the compound a tree for finding its children, used here only when there
        // are hulls.
        auto whole = std::make_unique<btCompoundShape>(!m_shape.hulls.empty());
        for (const ModelCollider& piece : m_shape.primitives) {
            m_pieces.push_back(MakePrimitive(piece, scale));
            whole->addChildShape(ToBullet(piece.center * scale, piece.rotation), m_pieces.back().get());
        }
        for (const std::vector<Vec3>& corners : m_shape.hulls) {
            m_pieces.push_back(MakeHull(corners, scale));
            whole->addChildShape(btTransform::getIdentity(), m_pieces.back().get());
        }
        // The compound does not own its children, so m_pieces keeps them alive. It goes in last
        // because the body and RefreshMass take the back of the list as the whole shape.
        m_pieces.push_back(std::move(whole));
    }
    m_rigid->setCollisionShape(m_pieces.back().get());
}

void PhysicsBody::RefreshMass()
{
    btVector3 inertia(0, 0, 0);
    if (m_dynamic)
        m_pieces.back()->calculateLocalInertia(INERTIA_FACTOR, inertia);
    // Every dynamic body has mass 1, whatever its size, with the inertia of mass 2. In Bullet,
    // mass 0 means immovable.
    m_rigid->setMassProps(m_dynamic ? 1 : 0, inertia);
    m_rigid->updateInertiaTensor();
    // Stops Bullet from putting dynamic bodies to sleep one by one.
    m_rigid->forceActivationState(m_dynamic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void PhysicsBody::Disturb() const
{
    // A fixed body whose layer touches nothing cannot move anything, so it wakes nobody.
    if (m_inWorld && (m_dynamic || m_layer.touches))
        PhysicsWorld::instance().Disturb(*this);
}

} // namespace rummage
