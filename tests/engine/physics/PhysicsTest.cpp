/*
 * Drops bodies onto a wide floor whose top lies at y = 0, then checks where they rest, which
 * contacts they report and what queries find. The tests build solids through the fixture's
 * helpers, let simulated time pass where motion matters, and read poses or recorded events
 * afterwards. A unit cube on the floor rests with its centre at 0.5, and several expectations
 * build on that.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace rummage {
namespace {

class PhysicsTest : public EngineTest {
protected:
    template <class T>
    T& Add(ColliderShape shape, Vec3 position, Layer layer = {})
    {
        Object& object = root().AddChild("Solid");
        object.setPosition(position);
        return object.Add<T>(std::move(shape), layer);
    }

    RigidBody& AddCube(Vec3 position, Layer layer = {})
    {
        return Add<RigidBody>(ColliderShape::Box(Vec3(1)), position, layer);
    }

    Collider& floor = Add<Collider>(ColliderShape::Box({40, 10, 40}), {0, -5, 0});
};

TEST_F(PhysicsTest, AStackAtRestFallsWhenItsBaseGoesHoweverItGoes)
{
    const std::function<void(RigidBody&)> removals[] = {
        [](RigidBody& base) { base.object().Destroy(); },
        [](RigidBody& base) {
            // With an empty mask the base collides with nothing, so it drops through the floor and
            // the top loses its support.
            base.setLayer({2, 0});
        },
        [](RigidBody& base) {
            base.object().setPosition({15, 0.5f, base.object().position().z});
        },
    };
    float z = 0;
    for (const auto& remove : removals) {
        // Rounds are three units apart, so the top cubes left over from earlier rounds, one unit
        // wide, cannot touch the new stack.
        z += 3;
        RigidBody& top = AddCube({0, 2, z});
        const Ref<RigidBody> base = AddCube({0, 0.5f, z});
        RunFor(2);
        // The stack has to be at rest before the removal: a resting top that nothing wakes would
        // hang at 1.5 instead of falling to 0.5.
        ASSERT_TRUE(Physics::isAtRest());
        ASSERT_NEAR(top.object().position().y, 1.5f, 0.05f);

        remove(*base);
        RunFor(0.6f);
        EXPECT_NEAR(top.object().position().y, 0.5f, 0.05f);
        // The first removal has already destroyed the base and emptied the Ref; the other two
        // leave a body to clear away.
        if (base)
            base->object().Destroy();
    }
}

TEST_F(PhysicsTest, ALandingIsReportedWithItsSpeedAndMayDestroyTheBody)
{
    RigidBody& cube = AddCube({0, 2.5f, 0});
    std::vector<float> speeds;
    // The cube falls 2 units, from 2.5 to its resting height of 0.5, and should land at about 10.
    // A single recorded speed also shows that destroying the body inside its handler brings no
    // second report.
    cube.OnContact.Subscribe(cube, [&](const Contact& contact) {
        EXPECT_EQ(&contact.other, &floor);
        speeds.push_back(glm::length(contact.relativeVelocity));
        cube.object().Destroy();
    });
    RunFor(2);
    EXPECT_THAT(speeds, testing::ElementsAre(testing::FloatNear(10, 0.6f)));
}

// A body of two feet meets the floor with both; the pair still begins once and stays once a step. A change of layer in
// place goes on touching, but a step out of touch makes the next touch a new one.
TEST_F(PhysicsTest, AContactBeginsOnceAndStaysOnceAStepHoweverManyPartsMeet)
{
    // The feet span -0.9 to -0.1 and 0.1 to 0.9, so they are separate shapes that land together.
    const auto foot = [](float x) {
        return ModelCollider{
            .shape = ModelCollider::Shape::BOX, .center = {x, 0, 0}, .halfExtents = {0.4f, 0.5f, 0.5f}};
    };
    RigidBody& feet = Add<RigidBody>(ColliderShape{.primitives = {foot(-0.5f), foot(0.5f)}}, {0, 1, 0});
    int begun = 0;
    std::vector<int64_t> stays;
    feet.OnContact.Subscribe(feet, [&] { ++begun; });
    // Recording frame numbers exposes a double report: a frame listed twice would make the set
    // smaller than the vector.
    feet.OnContactStay.Subscribe(feet, [&] { stays.push_back(Time::frameCount()); });
    RunFor(1);
    EXPECT_EQ(begun, 1);
    EXPECT_GT(stays.size(), 10u);
    EXPECT_EQ(std::set(stays.begin(), stays.end()).size(), stays.size());

    feet.setLayer({4, ALL_LAYERS});
    RunFor(0.5f);
    EXPECT_EQ(begun, 1);

    feet.setLayer({2, 0});
    // This step lets the simulation see the pair apart; the contact after it then counts as new.
    Step();
    feet.setLayer({});
    RunFor(0.5f);
    EXPECT_EQ(begun, 2);
}

TEST_F(PhysicsTest, KinematicBodiesStandStillAndForcesMoveTheOthers)
{
    RigidBody& held = AddCube({-4, 5, 0});
    RigidBody& floating = AddCube({4, 5, 0});
    held.setKinematic(true);
    floating.setConstantForce(-Physics::GRAVITY);
    RunFor(1);
    EXPECT_EQ(held.object().position().y, 5);
    EXPECT_NEAR(floating.object().position().y, 5, 1e-3f);

    held.setKinematic(false);
    // The body is 4 from the centre of a blast of radius 8, and the velocity is read before any
    // step runs.
    floating.AddExplosionForce(600, {0, 5, 0}, 8);
    EXPECT_NEAR(floating.velocity().x, 5, 1e-2f);
    RunFor(1.5f);
    EXPECT_NEAR(held.object().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, QueriesGoByLayerAndSeeObjectsWhereTheyStandNow)
{
    RigidBody& ghost = AddCube({9, 9, 9}, {2, 0});
    // No step follows the move and the scaling, so the queries must use the new pose: 2 to 4 in
    // height and -1 to 1 across. A ray from 10 at x = 0.9 thus hits after 6, while one at 1.3
    // passes by.
    ghost.object().setPosition({0, 3, 0});
    ghost.object().setLocalScale(2);
    const Ray beside{{1.3f, 10, 0}, {0, -1, 0}};

    EXPECT_NEAR(Physics::Raycast({{0.9f, 10, 0}, {0, -1, 0}}, 20).value().distance, 6, 0.05f);
    EXPECT_EQ(Physics::Raycast(beside, 20).value().collider, &floor);
    EXPECT_FALSE(Physics::Raycast(beside, 20, 2));
    EXPECT_EQ(Physics::SphereCast(beside, 0.5f, 20).value().collider, &ghost);
    EXPECT_THAT(Physics::OverlapSphere({0, 1, 0}, 1.2f, 2), testing::ElementsAre(&ghost));
    // The nearest edge, at (1, 4), is about 1.41 away from the centre, beyond the radius of 1.2,
    // though the bounding boxes overlap.
    EXPECT_THAT(Physics::OverlapSphere({2, 5, 0}, 1.2f), testing::IsEmpty());
    EXPECT_THAT(Physics::OverlapBox({{-1, 1, -1}, {1, 3, 1}}), testing::ElementsAre(&ghost));
}

TEST_F(PhysicsTest, AConcaveSlabIsOpenInItsNotch)
{
    // The point (2, 2) lies in the notch but inside the outline's convex hull, so a hull in place
    // of the true shape would fail. Mask 2 keeps the floor out of the rays.
    Add<Collider>(ColliderShape::Slab({{0, 0}, {0, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 0}}, 0, 1), Vec3(0), {2, 0});
    const auto isSolidAt = [](float x, float z) { return Physics::Raycast({{x, 5, z}, {0, -1, 0}}, 9, 2).has_value(); };
    EXPECT_TRUE(isSolidAt(0.5f, 3.5f));
    EXPECT_TRUE(isSolidAt(3.5f, 0.5f));
    EXPECT_FALSE(isSolidAt(2, 2));
}

} // namespace
} // namespace rummage
