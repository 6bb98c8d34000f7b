/*
 * Checks the life of visual effects: how VisualEffectManager reuses or makes instances, how they
 * stop, and how they follow an object. The fixture adds two small effects, "blink", a burst that
 * ends by itself, and "flow", which emits until it is stopped. Callbacks made by countEnds raise a
 * shared counter, so a test can tell an effect that ended from one that was cleared away.
 */
#include "app/effects/VisualEffectManager.h"
#include "base/JSONUtils.h"
#include "engine/graphics/UIParticles.h"
#include "engine/world/Camera.h"
#include "tests/support/EngineTest.h"

namespace rummage {
namespace {

class VisualEffectTest : public EngineTest {
protected:
    VisualEffectTest()
    {
        AddAsset("Templates/Blink.xml", R"(<Object><UIParticles size="1" burst="3" life="0.5"/></Object>)");
        AddAsset("Templates/Flow.xml", R"(<Object><UIParticles size="1" rate="2" life="0.2"/></Object>)");
        AddAsset("JSON/VisualEffects.json",
            R"({"effects": {"blink": {"path": "Blink"}, "flow": {"path": "Flow", "cacheSize": 0}}})");
        // Init has to follow the AddAsset calls, since the list and the templates must be there
        // when it runs. The manager itself already exists, because members are initialized before
        // this body.
        effects.Init();
    }

    Callback<VisualEffect&> countEnds()
    {
        return {&effects, [this] { ++ends; }};
    }

    VisualEffectManager& effects = scene().AddManager<VisualEffectManager>();
    int ends = 0;
};

TEST_F(VisualEffectTest, InstancesAreMadeOnlyWhenAllAreBusyAndReusedOnceTheyEnd)
{
    const int cached = effects.count();
    const auto first = effects.Play("blink", {.callback = countEnds()});
    EXPECT_EQ(first->object().GetInChildren<UIParticles>()->particleCount(), 3);
    // The one ready "blink" is busy, so a call that may not create gets nothing; the same call
    // without that option adds an instance.
    EXPECT_FALSE(effects.Play("blink", {.create = false}));
    EXPECT_EQ(effects.count(), cached);
    EXPECT_TRUE(effects.Play("blink"));
    EXPECT_TRUE(effects.Play("flow"));
    // The two additions are the second "blink" and the first "flow", whose cacheSize of 0 means
    // that none was made in advance.
    EXPECT_EQ(effects.count(), cached + 2);

    RunFor(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(effects.Play("blink"), first);
    RunFor(1);
    // The reused instance has dropped the callback of its first run, so its second end is not
    // counted.
    EXPECT_EQ(ends, 1);

    effects.ClearCache();
    EXPECT_EQ(effects.count(), 0);
    EXPECT_TRUE(effects.Play("blink"));
    ExpectedErrors errors;
    EXPECT_FALSE(effects.Play("unlisted"));
    EXPECT_TRUE(errors.Contain("unlisted"));
}

TEST_F(VisualEffectTest, StoppingLetsTheParticlesFinishAndClearingDoesNot)
{
    const auto flow = effects.Play("flow", {.callback = countEnds()});
    // At two particles a second, one is born near 2.0 seconds and lives 0.2, so it is still in
    // flight when Stop comes at 2.1. The effect has to keep playing until that particle is gone,
    // which the next 0.3 seconds cover.
    RunFor(2.1f);
    effects.Stop("flow");
    Step();
    EXPECT_TRUE(flow->playing());
    RunFor(0.3f);
    EXPECT_EQ(ends, 1);

    effects.Play("flow", {.callback = countEnds()});
    // Clear makes the effect ready at once and drops its callback, so the count stays at the 1
    // from the earlier stop.
    effects.Clear();
    EXPECT_TRUE(flow->ready());
    RunFor(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(VisualEffectTest, AnAttachedEffectIsDrawnOverItsObjectAndVanishesWithIt)
{
    auto& camera = root().AddChild("Camera").Add<Camera>();
    camera.object().setPosition({0, 0, -20});
    Object& item = root().AddChild("Item");
    const auto effect = effects.Play("flow", {.scale = Vec3(2), .attach = item, .callback = countEnds()});

    // The item moves only after the effect has started, so the effect must follow it rather than
    // keep its first place.
    item.setPosition({2, -1, 3});
    item.setRotation(FromEuler({40, 70, 10}));
    item.setLocalScale(1.5f);
    Step();
    const Object& emitter = effect->object().GetInChildren<UIParticles>()->object();
    const Vec2 seenAt = camera.WorldToScreenPoint(item.position());
    // Ten units in the emitter become 30 on the canvas, 10 times the effect's scale of 2 times the
    // item's 1.5. The offset stays level, so the item's rotation is not passed on.
    EXPECT_NEAR(glm::distance(Vec2(emitter.TransformPoint({10, 0, 0})), seenAt + Vec2(30, 0)), 0, 0.01f);

    item.Destroy();
    Step();
    EXPECT_TRUE(effect->ready());
    // Losing the object frees the effect without calling back, as Clear does.
    EXPECT_EQ(ends, 0);
}

TEST_F(VisualEffectTest, EveryListedEffectShowsSomethingAndEndsOnceStopped)
{
    // The ids come from the effect list itself, so an effect added there is tested without a
    // change here.
    const Json list = JSONUtils::LoadResource(VisualEffectManager::PATH);
    for (const auto& [id, properties] : list["effects"].members()) {
        const auto effect = effects.Play(id);
        Step(6);
        EXPECT_TRUE(effect->playing() && effect->object().GetInChildren<Graphic>()) << id;
        effect->Stop();
        RunFor(4);
        EXPECT_TRUE(effect->ready()) << id;
    }
}

} // namespace
} // namespace rummage
