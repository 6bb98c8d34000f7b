/*
 * Plays the end of a doomed item on the item's own object. Init takes the item over, lifts it and
 * starts a coroutine that first covers it with a darkening colour, then dissolves and shrinks it,
 * and finally destroys it.
 */
#include "level/boosters/super/SuperBoosterTarget.h"

#include "app/effects/VisualEffectManager.h"
#include "base/Easing.h"
#include "engine/scene/Time.h"
#include "engine/values/Random.h"
#include "engine/world/ModelRenderer.h"
#include "level/boosters/BoosterTargets.h"
#include "level/items/Item.h"

namespace rummage {
namespace {

constexpr Color DARK_COLOR = Rgb(0x541409);
/// Seconds for the colour to cover the item, and then to finish darkening.
constexpr float DELAY_MIN = 0.25f;
constexpr float DELAY_MAX = 0.65f;
constexpr float DURATION_NON_SCALED = 0.4f;
constexpr float DISSOLVE_TIME = 0.7f;
constexpr float SCALE_MAX = 1;
constexpr float SCALE_MIN = 0.1f;
constexpr float LIFT = 0.9f;

} // namespace

void SuperBoosterTarget::Init(float topY)
{
    BoosterTargets::TakeOver(*object().Get<Item>());
    const Vec3 position = object().localPosition();
    // The height is absolute, not added to the item's own: with topY at 2 every target goes to
    // 1.8, wherever it lay.
    object().setLocalPosition({position.x, LIFT * topY, position.z});
    VisualEffectManager::Play(VISUAL_EFFECT, object());
    StartCoroutine(Burn());
}

Coroutine SuperBoosterTarget::Burn()
{
    const Ref<ModelRenderer> renderer = object().Get<ModelRenderer>();
    // A random time for each item keeps a group from burning in unison. Darkening ends 0.4 s after
    // the cover, so between 0.65 and 1.05 s.
    const float coverTime = Random::shared().Range(DELAY_MIN, DELAY_MAX);
    const float darkTime = coverTime + DURATION_NON_SCALED;
    for (float time = 0; time < darkTime; time += Time::deltaTime()) {
        // Opacity and colour run on different clocks. With a cover time of 0.4 s the item is fully
        // covered at 0.4 s, but only halfway from white to dark, which it reaches at 0.8 s.
        renderer->look.overlay = Color(Vec3(Lerp(WHITE, DARK_COLOR, time / darkTime)), Clamp01(time / coverTime));
        co_await NextFrame();
    }

    // Read once before the loop, which overwrites it; scaling the current value each frame would
    // compound.
    const Vec3 scale = object().localScale();
    for (float time = 0; time < DISSOLVE_TIME; time += Time::deltaTime()) {
        renderer->look.dissolve = time / DISSOLVE_TIME;
        object().setLocalScale(scale * Easing::Apply(SCALE_MAX, SCALE_MIN, time, DISSOLVE_TIME, Ease::IN_SINE));
        co_await NextFrame();
    }
    object().Get<Item>()->Destroy();
}

} // namespace rummage
