/*
 * Moves a card through its states: SetState starts a state's clip or sound and zeroes the timer,
 * Update adds up unscaled time and leaves the state when its time has passed, and Fly carries both
 * kinds of flight. Init has to come first, because it fetches the animator, the clip lengths and
 * the avatar that the rest rely on. A flight begins in StartMove and ends with the card parented
 * to its target and a static event raised, by which a listener can count landings.
 */
#include "features/events/races/firsttry/FirstTryChallengePlayerCard.h"

#include "app/audio/SoundEffectManager.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/values/Checked.h"
#include "social/avatars/AvatarManager.h"
#include "social/avatars/PlayerAvatarElement.h"

namespace rummage {
namespace {

constexpr std::string_view CLIP_IN = "FirstTryChallengePlayerCardIn";
constexpr std::string_view CLIP_FLYING = "FirstTryChallengePlayerCardFlying";

} // namespace

Ref<FirstTryChallengePlayerCard> FirstTryChallengePlayerCard::Create(
    Object& parent, const FirstTryChallengePlayer& player)
{
    const auto card = Templates::Instantiate<FirstTryChallengePlayerCard>(PLAYER_PREFAB_PATH, parent);
    card->object().setLocalScale(1);
    card->object().setLocalPosition({});
    card->Init(player);
    return card;
}

// The avatar is bound before SetPlayer, which draws into it. Without a player the card keeps the
// look of its template.
void FirstTryChallengePlayerCard::Init(const std::optional<FirstTryChallengePlayer>& player)
{
    m_animator = object().GetInChildren<Animator>();
    m_flyingDuration = m_animator->LengthOf(CLIP_FLYING);
    m_appearDuration = m_animator->LengthOf(CLIP_IN);
    m_avatar = Bind<PlayerAvatarElement>("PlayerAvatar");
    SetPlayer(player);
    SetState(State::IDLE);
}

void FirstTryChallengePlayerCard::SetPlayer(const std::optional<FirstTryChallengePlayer>& player)
{
    if (!player)
        return;
    m_player = player;
    m_avatar->Init(AvatarManager::instance().GetProfilePictureInfo(player->avatarId, player->frameId));
}

// Each call restarts the timer, so every duration is counted from the entry into its state. The
// two delay states and IDLE start nothing, and whatever clip is playing goes on.
void FirstTryChallengePlayerCard::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::HIDE:
        m_animator->Play(CLIP_IN);
        // The speed stays at 0 until APPEAR_ANIMATION sets it back to 1; no other state touches
        // it.
        m_animator->setSpeed(0);
        break;
    case State::APPEAR_ANIMATION:
        m_animator->setSpeed(1);
        m_animator->Play(CLIP_IN);
        break;
    case State::LOSING_MOVEMENT: m_animator->Play(CLIP_FLYING); break;
    case State::LOSING_OUT_ANIM: m_animator->Play("FirstTryChallengePlayerCardOut"); break;
    case State::WINNING_MOVMENT:
        m_animator->Play(CLIP_FLYING);
        SoundEffectManager::Play(m_player && m_player->isUser ? "firstTryChallengeUserIn" : "firstTryChallengeCardIn");
        break;
    default: break;
    }
}

// The index is only stored here. The screen reads it back to send the card to the same placement
// on the next island.
void FirstTryChallengePlayerCard::SetInitialPosition(int positionIndex, Vec3 position)
{
    m_positionIndex = positionIndex;
    object().setPosition(position);
}

void FirstTryChallengePlayerCard::PlayWinningAnim(Object& target, float delay)
{
    StartMove(target, delay, State::WINNING_MOVMENT_DELAY, State::WINNING_MOVMENT);
}

void FirstTryChallengePlayerCard::PlayLosingAnim(Object& target, float delay)
{
    StartMove(target, delay, State::LOSING_MOVEMENT_DELAY, State::LOSING_MOVEMENT);
}

// The start point is taken now and not at take-off, so the card should stay put during its delay.
// Start and target are set before the state changes, because Fly reads both. A delay of 0 skips
// the waiting state.
void FirstTryChallengePlayerCard::StartMove(Object& target, float delay, State delayState, State moveState)
{
    m_startPoint = object().position();
    m_attachedTarget = &target;
    m_delay = delay;
    SetState(delay > 0 ? delayState : moveState);
}

float FirstTryChallengePlayerCard::GetJumpingMultiplier(float timer, float duration)
{
    const float half = duration / 2;
    return timer < half ? Divide(timer, half) : Divide(std::abs(timer - duration), half);
}

void FirstTryChallengePlayerCard::Update()
{
    m_timer += Time::unscaledDeltaTime();
    switch (m_state) {
    case State::APPEAR_ANIMATION:
        if (m_timer >= m_appearDuration)
            SetState(State::IDLE);
        break;
    case State::LOSING_MOVEMENT_DELAY:
        if (m_timer >= m_delay)
            SetState(State::LOSING_MOVEMENT);
        break;
    case State::WINNING_MOVMENT_DELAY:
        if (m_timer >= m_delay)
            SetState(State::WINNING_MOVMENT);
        break;
    case State::LOSING_MOVEMENT:
    case State::WINNING_MOVMENT: Fly(); break;
    default: break;
    }
}

// The target's position is read anew each frame, so the flight follows a target that moves. The
// hop is added to the eased path: at half time the card is JUMP_HEIGHT above it, at both ends it
// is on it.
void FirstTryChallengePlayerCard::Fly()
{
    const float duration = m_flyingDuration;
    // Without its clip a card lands at once.
    const float t = duration > 0 ? std::min(m_timer, duration) : 0;
    Vec3 position = duration > 0
        ? Easing::Apply(m_startPoint, m_attachedTarget->position(), t, duration, Easing::IN_OUT_CUBIC)
        : m_attachedTarget->position();
    position.y += JUMP_HEIGHT * (duration > 0 ? GetJumpingMultiplier(t, duration) : 0);
    object().setPosition(position);

    if (m_state == State::LOSING_MOVEMENT) {
        // The flag is shared by all cards: the first to pass the middle of its fall makes the
        // sound, the others fall silently.
        if (!isOutSoundPlayed && m_timer >= duration / 2) {
            SoundEffectManager::Play("firstTryChallengeCardOut");
            isOutSoundPlayed = true;
        }
        if (m_timer >= duration) {
            m_attched = true;
            object().SetParent(*m_attachedTarget, true);
            // The state changes before the event goes out, so listeners find the card out of its
            // flight.
            SetState(State::LOSING_OUT_ANIM);
            OnLosingMovementFinished.Raise(*this);
        }
        return;
    }
    // Halfway over, the card passes from its old placement to the new one, so it no longer depends
    // on the island it left.
    if (!m_attched && m_timer >= duration / 2) {
        m_attched = true;
        object().SetParent(*m_attachedTarget, true);
    }
    if (m_timer >= duration) {
        // Clears what the flight and the change of parent left in offset, scale and rotation, so
        // the card sits exactly on its placement.
        object().setLocalPosition({});
        object().setLocalScale(1);
        object().setRotation(Quat(1, 0, 0, 0));
        m_animator->Play("FirstTryChallengePlayerCardLanding");
        // IDLE plays no clip, so the landing clip just started runs on.
        SetState(State::IDLE);
        OnWinningMovementFinished.Raise(*this);
    }
}

} // namespace rummage
