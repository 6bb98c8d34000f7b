/*
 * Carries one clock from activation to removal as a small state machine. Update advances the
 * states by unscaled time, while named events in the animation clip start the trail and the
 * clock's move towards the counter. The clock first turns to its attach rotation, then a trail
 * flies to the counter, and its arrival raises OnDeactivated with the seconds to add. After a
 * short fade-out state the object is destroyed.
 */
#include "level/specials/ExtraTimeItem.h"

#include "app/audio/SoundEffectManager.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/world/Camera.h"
#include "level/collector/CommonCounter.h"
#include "level/items/Item.h"

namespace rummage {
namespace {

/// How a tapped clock and the pre-game clock differ.
struct Look {
    const char* clips;
    const char* sound;
    const char* trail;
    /// The part of the trail's clip that the flight takes.
    float flightShare;
};

constexpr Look BOARD_CLOCK{"ExtraTimeActivate", "extraTimeBoosterActivatePhase1", "Effects/ExtraTimeCollectTrail", 1};
constexpr Look PRE_GAME_CLOCK{
    "PreGameBoosterExtraTimeActivate", "preGameExtraTime", "Effects/PreGameExtraTimeCollectTrail", 0.85f};

/// The part of the clock's clip that its turn takes.
constexpr float TURN_SHARE = 0.33f;
constexpr float DISAPPEARING_DURATION = 0.5f;

} // namespace

void ExtraTimeItem::Activate(float timeToAdd, Object& gameplayOverlay, CommonCounter* timeCounter, bool isPregame)
{
    m_timeToAdd = timeToAdd;
    m_gameplayOverlay = gameplayOverlay;
    m_timeCounter = timeCounter;
    m_isPregame = isPregame;
    m_phase1StartRotation = object().rotation();
    Layers::Set(object(), Layers::GAMEPLAY_OVERLAY);

    const Look& look = isPregame ? PRE_GAME_CLOCK : BOARD_CLOCK;
    auto& animator = object().GetOrAdd<Animator>();
    animator.AddClips(look.clips);
    // Unscaled, to stay in step with m_timer, which also runs on unscaled time.
    animator.setUsesScaledTime(false);
    animator.OnStringEvent.Subscribe(this, &ExtraTimeItem::OnAnimatorEvent);
    animator.Play("Activate");
    m_activateDuration = animator.length();
    SoundEffectManager::Play(look.sound);
    // Comes last because it raises OnActivated, whose listeners should find the fields above
    // filled in.
    SetState(EState::ACTIVATE_PHASE_1);
}

void ExtraTimeItem::SetState(EState state)
{
    m_state = state;
    // Durations are measured from the start of a state, so the timer restarts with it.
    m_timer = 0;
    if (isInFlight()) {
        OnActivated.Raise(*this, m_timeToAdd, state);
    } else if (state == EState::DISAPPEARING) {
        // Ends MoveUp, which does not stop by duration.
        StopAllCoroutines();
        OnDeactivated.Raise(*this, m_timeToAdd);
    } else if (Item* item = object().Get<Item>()) {
        // A tapped clock shares its object with an Item, which is removed through its own Destroy;
        // a spawned clock has no Item.
        item->Destroy();
    } else {
        object().Destroy();
    }
}

void ExtraTimeItem::OnDestroy()
{
    // The trail hangs under the gameplay overlay, not under the clock, so it would outlive the
    // clock otherwise.
    if (m_trail)
        m_trail->Destroy();
}

void ExtraTimeItem::OnAnimatorEvent(const std::string& name)
{
    if (name == "spawnTrail") {
        // Must be read before SetState resets the timer. If a 2 second clip fires this at 0.8, 1.2
        // seconds remain; a "moveUp" 0.3 seconds later then gets 0.9, and ends with the clip.
        m_activateRestOfTime = m_activateDuration - m_timer;
        // The trail and its duration must exist before phase 2 begins, as Update uses both.
        SpawnTrails();
        SetState(EState::ACTIVATE_PHASE_2);
    } else if (name == "moveUp") {
        StartCoroutine(MoveUp(m_activateRestOfTime - m_timer));
    }
}

void ExtraTimeItem::SpawnTrails()
{
    const Look& look = m_isPregame ? PRE_GAME_CLOCK : BOARD_CLOCK;
    const Object& source = m_isPregame ? *Bind("preGameExtraTime") : object();
    m_phase2TrailsStartPosition = Camera::main()->WorldToScreenPoint(source.position());
    // With no counter the trail stays where it starts, but its time still runs out and the seconds
    // are still delivered.
    m_phase2TrailsEndPosition
        = m_timeCounter ? Vec2(m_timeCounter->GetLocation().position()) : m_phase2TrailsStartPosition;

    m_trail = Templates::Instantiate(look.trail, *m_gameplayOverlay);
    m_trail->setPosition({m_phase2TrailsStartPosition, 0});
    Animator& animator = *m_trail->Get<Animator>();
    animator.Play("CollectTrail");
    // A pre-game trail whose clip lasts 2 seconds flies for 1.7.
    m_trailDuration = animator.length() * look.flightShare;
}

Coroutine ExtraTimeItem::MoveUp(float duration)
{
    const Vec3 from = object().localPosition();
    // Runs until the counter is gone or DISAPPEARING stops it. The target is worked out anew each
    // frame, so the clock follows a counter that moves.
    for (float time = 0; m_timeCounter; time += Time::unscaledDeltaTime()) {
        const Vec3 to = Item::GetUILocalPosition(*object().parent(), m_timeCounter->GetLocation());
        Vec3 position = Easing::Apply(from, to, time, duration, Ease::OUT_CUBIC);
        // A different easing for x than for the other axes bends the path.
        position.x = Easing::Apply(from.x, to.x, time, duration, Ease::OUT_SINE);
        object().setLocalPosition(position);
        co_await NextFrame();
    }
}

void ExtraTimeItem::Update()
{
    m_timer += Time::unscaledDeltaTime();
    switch (m_state) {
    case EState::ACTIVATE_PHASE_1:
        // The turn takes a third of the clip: about 1 second of 3.
        object().setRotation(Easing::Apply(m_phase1StartRotation, Item::DEFAULT_ATTACH_ROTATION, m_timer,
            m_activateDuration * TURN_SHARE, Ease::IN_OUT_CUBIC));
        break;
    case EState::ACTIVATE_PHASE_2:
        m_trail->setPosition({Easing::Apply(m_phase2TrailsStartPosition, m_phase2TrailsEndPosition, m_timer,
                                  m_trailDuration, Ease::IN_SINE),
            0});
        if (m_timer >= m_trailDuration)
            SetState(EState::DISAPPEARING);
        break;
    case EState::DISAPPEARING:
        if (m_timer >= DISAPPEARING_DURATION)
            SetState(EState::DESTROY);
        break;
    default: break;
    }
}

} // namespace rummage
