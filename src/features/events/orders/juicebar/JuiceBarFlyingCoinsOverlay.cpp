/*
 * Moves the coins in a straight line while their clip plays and calls back at the clip's trigger.
 * Init must run first: it measures the clip and the start position once and hides the object.
 * Animate then sets the goal and restarts the timer, and Update moves the object until the clip's
 * length has passed.
 */
#include "features/events/orders/juicebar/JuiceBarFlyingCoinsOverlay.h"

#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"

namespace rummage {

void JuiceBarFlyingCoinsOverlay::Init()
{
    m_animator = object().Get<Animator>();
    m_duration = m_animator->LengthOf(CLIP);
    m_triggerTime = m_animator->EventTimeOf(CLIP, "OnTrigger");
    m_startPosition = object().position();
    m_offset = Bind("EndPositionNode")->position() - m_startPosition;
    m_animator->OnStringEvent.Subscribe(this, &JuiceBarFlyingCoinsOverlay::OnTrigger);
    setActive(false);
}

void JuiceBarFlyingCoinsOverlay::Animate(Vec3 target, Callback<> onArrived)
{
    // The object stops short of the target by the node's offset: with a target x of 10 and an
    // offset of 3 it ends at 7.
    m_endPosition = target - m_offset;
    m_onArrived = std::move(onArrived);
    m_timer = 0;
    m_isFlying = true;
    object().setPosition(m_startPosition);
    setActive(true);
    m_animator->Play(CLIP);
    SoundEffectManager::Play("juiceBarCoinsFly");
}

void JuiceBarFlyingCoinsOverlay::Update()
{
    if (!m_isFlying)
        return;
    m_timer += Time::unscaledDeltaTime();
    // A clip without length finishes at once instead of dividing by zero.
    const float t = m_duration > 0 ? std::min(m_timer / m_duration, 1.0f) : 1.0f;
    object().setPosition(glm::mix(m_startPosition, m_endPosition, t));
    if (t >= 1) {
        m_isFlying = false;
        setActive(false);
    }
}

void JuiceBarFlyingCoinsOverlay::OnTrigger(const std::string& name)
{
    HapticsManager::Play(EHapticType::SELECTION);
    // The callback is taken out before it runs, so a repeated trigger cannot run it twice.
    if (name == "OnTrigger")
        std::exchange(m_onArrived, {})();
}

} // namespace rummage
