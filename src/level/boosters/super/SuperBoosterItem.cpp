/*
 * Plays the meteor's clip and passes its two moments on to the owner through callbacks. Explode is
 * not called from here: the owner calls it in answer to the start.
 */
#include "level/boosters/super/SuperBoosterItem.h"

#include "app/audio/SoundEffectManager.h"
#include "app/effects/VisualEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "level/items/Item.h"

namespace rummage {

void SuperBoosterItem::Init(Callback<> onExplosionStart, Callback<> onExplosionEnd)
{
    m_onExplosionStartAnimationEvent = std::move(onExplosionStart);
    m_onExplosionEndAnimationEvent = std::move(onExplosionEnd);

    Animator& animator = *object().Get<Animator>();
    // Any event name but "explosionStart" counts as the end, so the clip must send no other string
    // events. The owner destroys this object in the end callback, so nothing may follow that call.
    animator.OnStringEvent.Subscribe(this, [this](const std::string& name) {
        name == "explosionStart" ? m_onExplosionStartAnimationEvent() : m_onExplosionEndAnimationEvent();
    });
    animator.Play("In");
    SoundEffectManager::Play("SuperBoosterGamplayIn");
    VisualEffectManager::Play("meteorTrail", *Bind("Rock"));
}

void SuperBoosterItem::Explode()
{
    // Drops the height, so a meteor at (2, 6, 3) pushes items from (2, 0, 3) on the ground.
    const Vec3 center = object().position() * Vec3(1, 0, 1);
    SoundEffectManager::Play("meteorShower");
    VisualEffectManager::Play("meteorImpact", object().position());
    for (const Collider* collider : Physics::OverlapSphere(center, RADIUS)) {
        if (const Item* item = collider->object().GetInParents<Item>())
            item->body().AddExplosionForce(EXPLOSION_FORCE, center, RADIUS);
    }
}

} // namespace rummage
