// Item's state machine: what each state does on entry, in each frame, and when its time is up.
#include "level/items/Item.h"

#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "base/Easing.h"
#include "base/SmoothDamp.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/values/Random.h"
#include "level/items/CollectTarget.h"
#include "level/items/ItemTuning.h"

namespace rummage {

using namespace ItemTuning;
using enum Item::State;

namespace {

// Compared with squared lengths, which spares a square root: 5 stands for a speed of about 2.24.
constexpr float IMPACT_RELATIVE_SPEED_SQUARED = 5;
constexpr float IMPACT_SPEED_SQUARED = 1;

const char* GrabSound(ItemType type)
{
    return type == ItemType::MYSTERY_BOX ? "mysteryBoxGrab" : type == ItemType::KEY ? "chestKeyGrab" : "grab";
}

const char* CollectSound(ItemType type)
{
    switch (type) {
    case ItemType::CLOCK: return "extraTime";
    case ItemType::LIGHTNING_BOLT: return "lightningBoltCollect";
    case ItemType::ENLARGER: return "enlarger";
    case ItemType::MYSTERY_BOX: return "";
    default: return IsCollectible(type) ? "collectCoin" : "collect";
    }
}

void Toss(RigidBody& body)
{
    Random& random = Random::shared();
    // Before normalising, the upward part is at least 1 and the sideways part at most 1, so the
    // throw is never flatter than 45 degrees. The yaw below turns it to any side, and the speed is
    // the same each time.
    const Vec3 direction = glm::normalize(Vec3{0, random.Range(1.f, 2.f), random.Range(0.1f, 1.f)});
    body.setKinematic(false);
    body.setVelocity(FromEuler({0, random.Range(0.f, 360.f), 0}) * direction * SHUFFLE_SPEED_DEFAULT);
    // Drawn in a statement of its own, since C++ does not fix the order of two draws within one
    // product.
    const Vec3 axis = random.OnUnitSphere();
    body.setAngularVelocity(axis * static_cast<float>(random.Range(-SHUFFLE_SPIN, SHUFFLE_SPIN)));
}

} // namespace

// HandleContact plays no impact sound in these states.
bool Item::animating() const
{
    return m_state == MAGNETICALY || m_state == ATTACHING || m_state == ATTACHING_DELAY || m_state == FLYING
        || m_state == SHUFFLING || m_state == DISAPPEARING_DELAY || m_state == DISAPPEARING;
}

// Every change of state goes through here. The hold is read before m_state changes, so the outline
// goes when the item leaves the hand but stays from GRABBED to SELECTED. EnterState comes last: it
// raises events, and their listeners then find the new state and a timer of 0.
void Item::SetState(State state)
{
    const bool wasHeld = isHeld();
    m_state = state;
    m_timer = 0;
    if (wasHeld && !isHeld())
        setOutline(false);
    EnterState();
}

void Item::EnterState()
{
    switch (m_state) {
    case IDLE:
        // Undoes what other states leave behind: the scale, the gravity switch, the force of a
        // low-gravity shuffle and the layer.
        ApplyScale(m_scale);
        body().setUseGravity(true);
        body().setConstantForce(Vec3(0));
        m_interactable = true;
        SetLayer(Layers::ITEM);
        break;
    case GRABBED:
        body().setUseGravity(false);
        setOutline(true);
        SoundEffectManager::Play(GrabSound(m_type));
        HapticsManager::Play(EHapticType::SELECTION);
        OnGrabbed.Raise(*this);
        break;
    case SELECTED:
        ApplyScale(SELECTED_SCALE * m_scale);
        body().setUseGravity(false);
        break;
    case RELEASED:
        body().setUseGravity(true);
        SetLayer(Layers::ITEM);
        OnReleased.Raise(*this);
        break;
    case MAGNETICALY:
    case ATTACHING:
        SoundEffectManager::Play("attach");
        SetLayer(Layers::SELECTED);
        body().setKinematic(true);
        // Both flights start alike, but a magnet's pull is not announced.
        if (m_state == ATTACHING)
            OnAttaching.Raise(*this);
        break;
    case ATTACHING_DELAY: SnapToTarget(); break;
    case ATTACHED:
        // Repeated from ATTACHING, because an immediate attach arrives here without passing
        // through it.
        SetLayer(Layers::SELECTED);
        body().setKinematic(true);
        SnapToTarget();
        OnAttached.Raise(*this);
        break;
    case COLLECTING_PHASE_1:
        SoundEffectManager::Play(m_type == Type::GOLDEN_PEARL ? "pearlChallengeGoldenPearlCollect" : "attach");
        SetLayer(Layers::GAMEPLAY_OVERLAY);
        [[fallthrough]];
    case COLLECTING_PHASE_2:
    case COLLECTING_PHASE_2_GOLDEN_PEARL:
        // Reached by all three collecting states, so that physics cannot pull the item off its
        // path.
        StopBody();
        m_interactable = false;
        if (m_state == COLLECTING_PHASE_2_GOLDEN_PEARL)
            OnGoldenPhase.Raise(*this, m_collectCounter.get());
        break;
    case COLLECTED:
        m_collectCounter = nullptr;
        OnCollected.Raise(*this);
        break;
    case SHUFFLING:
        SetLayer(Layers::SHUFFLE);
        Toss(body());
        break;
    case DISAPPEARING:
        // One that leaves from the tray shrinks from its size there, and does not jump to full size first.
        m_start.scale = m_layer == Layers::SELECTED ? m_target.scale : m_scale;
        StopBody();
        // With its colliders off, the shrinking item no longer holds up others or gets struck.
        for (Collider* collider : object().GetAllInChildren<Collider>())
            collider->setComponentEnabled(false);
        break;
    default: break;
    }
}

// Two states last as long as their caller asked. A magnet's pull and a throw set
// m_animationDuration as well, but there it paces only the motion or the growth; how long the
// state lasts still comes from DurationOf.
float Item::stateDuration() const
{
    return m_state == SHUFFLING || m_state == DISAPPEARING_DELAY ? m_animationDuration : DurationOf(m_state);
}

void Item::Update()
{
    if (m_state == IDLE)
        return;
    m_timer += Time::deltaTime();
    // Animating before the check shows the end of a move before the next state starts. Time beyond
    // the end is dropped, since SetState resets the timer: at 0.21 of 0.2 seconds, the next state
    // still begins at 0.
    Animate();
    if (m_timer >= stateDuration())
        FinishState();
}

void Item::Animate()
{
    const auto ease = [this](float from, float to, Ease curve, float factor = 1) {
        return Easing::Apply(from, to, m_timer, stateDuration(), curve, factor);
    };
    switch (m_state) {
    case GRABBED: return ApplyScale(m_scale * ease(1, SELECTED_SCALE, Ease::OUT_CUBIC));
    case RELEASED: return ApplyScale(m_scale * ease(SELECTED_SCALE, 1, Ease::OUT_CUBIC));
    case MAGNETICALY: return AnimateFlight(m_animationDuration);
    case ATTACHING: return AnimateFlight(stateDuration());
    case ATTACHING_DELAY:
    case ATTACHED: {
        // Only the height changes, and in the parent's space, so the item goes along when its slot
        // moves. This is why it has to be the target's child.
        const Vec3 local = object().localPosition();
        return object().setLocalPosition({local.x, GetBounceY(object().position(), Time::time()), local.z});
    }
    case COLLECTING_PHASE_1: return AnimateCollectPhase1();
    case COLLECTING_PHASE_2: return AnimateCollectPhase2();
    case COLLECTING_PHASE_2_GOLDEN_PEARL: return ApplyScale(ease(m_target.scale, 0, Ease::IN_BACK));
    case FLYING:
        // Grows over the time given to Launch, not over the state's. Landing earlier leads to
        // IDLE, which sets the full scale at once.
        return ApplyScale(Easing::Apply(m_start.scale, m_scale, m_timer, m_animationDuration, Ease::OUT_CUBIC));
    // IN_BACK runs backwards first, so the item swells a little before it shrinks.
    case DISAPPEARING: return ApplyScale(m_start.scale * ease(1, 0.001f, Ease::IN_BACK, 2));
    default: return;
    }
}

// Leads each timed state to its successor. States without a case, such as SELECTED and ATTACHED,
// stay until something else calls SetState.
void Item::FinishState()
{
    switch (m_state) {
    case GRABBED: return SetState(SELECTED);
    case RELEASED:
    case FLYING:
    case SHUFFLING: return SetState(IDLE);
    case MAGNETICALY: PlayCollectEffects(); return SetState(DISAPPEARING);
    case ATTACHING: return SetState(ATTACHING_DELAY);
    case ATTACHING_DELAY: return SetState(ATTACHED);
    case COLLECTING_PHASE_1:
        // The counter is shown before phase 2 begins to fly to it. The reference may be empty, and
        // the flight then goes on without it.
        if (m_collectCounter)
            m_collectCounter->ForceVisible();
        return SetState(m_type == Type::GOLDEN_PEARL ? COLLECTING_PHASE_2_GOLDEN_PEARL : COLLECTING_PHASE_2);
    case COLLECTING_PHASE_2:
    case COLLECTING_PHASE_2_GOLDEN_PEARL:
        HapticsManager::Play(EHapticType::SOFT_IMPACT);
        SoundEffectManager::Play(CollectSound(m_type));
        return SetState(COLLECTED);
    case DISAPPEARING_DELAY: return SetState(DISAPPEARING);
    case DISAPPEARING: return Destroy();
    default: return;
    }
}

// Position and rotation take `duration`, but the scale takes the whole state, so a shortened
// magnet pull arrives while the size is still changing. The scale starts from SELECTED_SCALE even
// if the item was not held before.
void Item::AnimateFlight(float duration)
{
    object().setPosition(Easing::Apply(m_start.position, m_target.position, m_timer, duration, Ease::IN_OUT_QUADRATIC));
    object().setRotation(Easing::Apply(m_start.rotation, m_target.rotation, m_timer, duration, Ease::IN_OUT_QUADRATIC));
    ApplyScale(Easing::Apply(SELECTED_SCALE * m_scale, m_target.scale, m_timer, stateDuration(), Ease::OUT_CUBIC));
}

// Puts the item at the exact end of its flight, whatever the last frame showed. For an immediate
// attach this is the whole move.
void Item::SnapToTarget()
{
    object().setPosition(m_target.position);
    object().setRotation(m_target.rotation);
    ApplyScale(m_target.scale);
}

void Item::AnimateCollectPhase1()
{
    const auto ease
        = [this](auto from, auto to, Ease curve) { return Easing::Apply(from, to, m_timer, stateDuration(), curve); };
    const Vec3 from = m_start.position, to = m_target.position;
    // A curve of its own for each axis bends the path. Half-way through the time, y has covered
    // 87.5% of its distance and z only 12.5%, so the height changes early and z late.
    object().setLocalPosition(
        {ease(from.x, to.x, Ease::IN_SINE), ease(from.y, to.y, Ease::OUT_CUBIC), ease(from.z, to.z, Ease::IN_CUBIC)});
    object().setRotation(ease(m_start.rotation, m_target.rotation, Ease::IN_OUT_CUBIC));
    ApplyScale(ease(SELECTED_SCALE * m_scale, m_target.scale, Ease::IN_OUT_CUBIC));
}

void Item::AnimateCollectPhase2()
{
    const auto ease
        = [this](auto from, auto to, Ease curve) { return Easing::Apply(from, to, m_timer, stateDuration(), curve); };
    const Vec3 from = m_target.position;
    // Worked out anew each frame, so the flight follows a counter that moves. Without a counter
    // the item stays in place and only turns and changes size.
    const Vec3 to = m_collectCounter ? GetUILocalPosition(*object().parent(), m_collectCounter->GetLocation()) : from;
    object().setLocalPosition(
        {ease(from.x, to.x, Ease::OUT_SINE), ease(from.y, to.y, Ease::OUT_CUBIC), ease(from.z, to.z, Ease::OUT_CUBIC)});
    object().setRotation(ease(m_target.rotation, DEFAULT_COLLECT_PHASE_2_ROTATION, Ease::IN_OUT_CUBIC));
    ApplyScale(ease(m_target.scale, m_collectPhase2Scale, Ease::IN_QUADRATIC));
}

void Item::FixedUpdate()
{
    // Once it no longer rises, it touches other items again; Launch had taken those contacts from
    // the body alone, and m_layer still says FLYING.
    if (m_state == FLYING && velocity().y <= 0)
        body().setLayer(Layers::Of(m_layer));
    if (!isHeld())
        return;
    constexpr float STEP = Time::FIXED_DELTA_TIME;
    Vec3 position = object().position();
    // Measured over the whole gap to the drag target and not over the smoothed move: a gap of 0.1
    // at a step of 0.02 seconds gives a speed of 5. It sinks toward 0 as the item catches up with
    // a resting finger, so Release then barely throws it.
    m_dragVelocity = (m_dragTarget - position) / STEP;
    for (int axis = 0; axis < 3; ++axis)
        position[axis] = SmoothDamp(position[axis], m_dragTarget[axis], m_smoothing[axis], SMOOTHING_FACTOR, STEP);
    object().setPosition(position);
    // The position is set by hand, so any speed left in the body would add a drift of its own.
    body().setVelocity(Vec3(0));
}

void Item::StopBody()
{
    body().setKinematic(true);
    body().setUseGravity(false);
}

void Item::HandleContact(const Contact& contact)
{
    const auto squared = [](Vec3 vector) { return glm::dot(vector, vector); };
    // The hit must be hard and the item itself must be moving, so one that lies still and is
    // struck makes no sound. A relative velocity of (2, 1, 1) gives 6 and is enough; (2, 0, 0)
    // gives 4 and is not.
    if (!animating() && squared(contact.relativeVelocity) > IMPACT_RELATIVE_SPEED_SQUARED
        && squared(velocity()) > IMPACT_SPEED_SQUARED)
        SoundEffectManager::Play("impact");

    // Anything but a wall or the ceiling counts, so landing on another item ends the flight too.
    const bool isGround = !(contact.other.layer().bit & (Layers::WALL | Layers::CEILING));
    // The shortest time keeps a contact at the very start of a throw from ending it.
    if (m_state == FLYING && m_timer >= SHORTEST_FLIGHT && isGround)
        SetState(IDLE);
}

} // namespace rummage
