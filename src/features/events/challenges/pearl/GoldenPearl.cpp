/*
 * Drops the golden pearl onto the board and plays the burst when it is collected. For each visual
 * pearl two coroutines run side by side: Burst moves, scales and finally destroys it, while Spin
 * turns it until it is gone. The pearls of a burst share m_currentDegree, which spreads them
 * around a circle. m_allAnimatedObj keeps references to them so that Reset can cut a burst short.
 */
#include "features/events/challenges/pearl/GoldenPearl.h"

#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Time.h"
#include "engine/values/Random.h"
#include "engine/world/ModelRenderer.h"
#include "level/board/Board.h"
#include "level/collector/CommonCounter.h"
#include "level/items/Item.h"

#include <glm/gtc/quaternion.hpp>

namespace rummage {
namespace {

const Vec3 SPAWN_LOCATION{0, 2.5f, -1};
const Vec3 SPAWN_EULER_DEGREES{-130, 0, -180};
constexpr std::string_view VISUAL_PEARL_MODEL = "pearl";
constexpr float EXPLOSION_DELAY_TIME = 0.1f;
constexpr float MAX_EXTRA_DELAY = 0.15f;
constexpr float MIN_EXPLOSION_RADIUS = 1;
constexpr float MAX_EXPLOSION_RADIUS = 2;
constexpr float EXPLOSION_DURATION = 0.3f;
/// In turns: 10 to 50 degrees.
constexpr float MIN_RADIUS_EXPLOSION_VAL_DEGREE = 1.0f / 36;
constexpr float MAX_RADIUS_EXPLOSION_VAL_DEGREE = 5.0f / 36;
constexpr float DEGREES_PER_PEARL = 36;
constexpr float FLY_TO_COUNTER_DURATION = 0.4f;
constexpr float MAX_EXTRA_FLIGHT = 0.2f;
constexpr float FLY_TARGET_SCALE = 0.6f;
/// The visual pearl's model is drawn at item size; the burst starts it from a speck.
constexpr float START_SCALE = 0.01f;
constexpr float BURST_SCALE_DIVISOR = 0.0222f;

// Takes a separate progress for each axis, which lets the flight ease z differently from x and y.
Vec3 Lerp(Vec3 from, Vec3 to, Vec3 progress)
{
    return from + (to - from) * progress;
}

} // namespace

void GoldenPearl::Spawn(Board& board)
{
    Item* item = board.AddItem(std::string(GOLDEN_PEARL_ITEM_ID), ItemPlacement::TOP);
    HapticsManager::Play(EHapticType::SELECTION);
    // The haptic and the sound play even when the board returns no item; only the placement
    // depends on it.
    if (item) {
        item->object().setPosition(SPAWN_LOCATION);
        item->object().setRotation(Quat(glm::radians(SPAWN_EULER_DEGREES)));
    }
    SoundEffectManager::Play("pearlChallengeGoldenPearlAppear");
}

void GoldenPearl::CreateAndActivateExplosionEffect(const Item& item, const CollectTarget* counter)
{
    Object* parent = item.object().parent();
    if (!parent)
        return;
    for (int i = 0; i < VISUAL_PEARLS; ++i) {
        // The pearls are siblings of the item, not its children, so they don't depend on its
        // object staying alive.
        Object& pearl = parent->AddChild("GoldenPearlBurst");
        pearl.setLocalPosition(item.object().localPosition());
        pearl.setLocalScale(item.object().localScale() * START_SCALE);
        pearl.Add<ModelRenderer>().setModel(VISUAL_PEARL_MODEL);
        m_allAnimatedObj.emplace_back(&pearl);
        StartCoroutine(Burst(&pearl, parent, counter));
        StartCoroutine(Spin(&pearl));
    }
}

Coroutine GoldenPearl::Burst(Ref<Object> pearl, Ref<Object> parent, Ref<const CollectTarget> counter)
{
    Random& random = Random::shared();
    co_await WaitSeconds(EXPLOSION_DELAY_TIME + random.Range(0.0f, MAX_EXTRA_DELAY));
    // The speck grows at once to 0.01 / 0.0222, about 0.45 of the item's scale.
    pearl->setLocalScale(pearl->localScale() / BURST_SCALE_DIVISOR);
    const Vec3 start = pearl->position();
    const float turns = random.Range(MIN_RADIUS_EXPLOSION_VAL_DEGREE, MAX_RADIUS_EXPLOSION_VAL_DEGREE);
    // The jitter is 10 to 50 degrees, so from 0 the first pearl leaves at 10 to 50 and the second
    // at 46 to 86. Ten steps of 36 make a full circle. There is no wait between reading and
    // advancing the shared angle, so no two pearls get the same step.
    const float theta = glm::radians(m_currentDegree + turns * 360);
    m_currentDegree += DEGREES_PER_PEARL;
    const float distance = random.Range(MIN_EXPLOSION_RADIUS, MAX_EXPLOSION_RADIUS);
    // The burst spreads in the horizontal plane, with y unchanged, and in world space; the flight
    // after it works in the parent's local space.
    const Vec3 burstTarget = start + Vec3(distance * std::cos(theta), 0, distance * std::sin(theta));
    for (float elapsed = 0; elapsed < EXPLOSION_DURATION; elapsed += Time::deltaTime()) {
        pearl->setPosition(Lerp(start, burstTarget, Vec3(Eased(Ease::OUT_SINE, elapsed / EXPLOSION_DURATION))));
        co_await NextFrame();
    }

    const Vec3 from = pearl->localPosition();
    const Vec3 fromScale = pearl->localScale();
    const float flight = FLY_TO_COUNTER_DURATION + random.Range(0.0f, MAX_EXTRA_FLIGHT);
    for (float elapsed = 0; elapsed <= flight; co_await NextFrame()) {
        // Time is added before use and t is capped at 1, so the last pass puts the pearl on the
        // counter, and it stands there for a frame before it is destroyed.
        elapsed += Time::deltaTime();
        const float t = std::min(elapsed / flight, 1.0f);
        // Read each frame, so the pearl follows a counter that moves. Without a counter the target
        // is its own start, and it shrinks on the spot.
        const Vec3 to = counter ? Item::GetUILocalPosition(*parent, counter->GetLocation()) : from;
        // IN_BACK dips below zero at first, so on z the pearl draws back before it heads for the
        // counter.
        const Vec3 eased{Eased(Ease::IN_SINE, t), Eased(Ease::IN_SINE, t), Eased(Ease::IN_BACK, t)};
        pearl->setLocalPosition(Lerp(from, to, eased));
        pearl->setLocalScale(Lerp(fromScale, fromScale * FLY_TARGET_SCALE, Vec3(Eased(Ease::IN_CUBIC, t))));
    }
    pearl->Destroy();
}

Coroutine GoldenPearl::Spin(Ref<Object> pearl)
{
    Random& random = Random::shared();
    Vec3 axis{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    // Normalising a vector of almost no length would divide by nearly zero; such a pearl gets a
    // zero axis and does not spin.
    axis = glm::length(axis) > 0.00001f ? glm::normalize(axis) : Vec3(0);
    const float speed = random.Range(90.0f, 360.0f);
    while (pearl && pearl->parent()) {
        if (axis != Vec3(0))
            pearl->setLocalRotation(
                pearl->localRotation() * glm::angleAxis(glm::radians(speed * Time::deltaTime()), axis));
        co_await NextFrame();
    }
}

void GoldenPearl::Reset()
{
    // Stopped first, so that no Burst or Spin goes on to touch a pearl destroyed below. Pearls
    // that have already landed are skipped by the check in the loop.
    StopAllCoroutines();
    for (const Ref<Object>& pearl : m_allAnimatedObj) {
        if (pearl)
            pearl->Destroy();
    }
    m_allAnimatedObj.clear();
}

} // namespace rummage
