/*
 * Drives a reward overlay through its states: SetState enters one, restarts the timer and plays
 * its clip, and Update leaves the timed ones once their length has passed. Init must come first,
 * since it finds the animator that SetState plays on. The base moves by itself from coming in to
 * waiting and from claiming to DONE; opening, turning cards and reacting to taps are left to
 * subclasses through the virtual methods.
 */
#include "features/album/overlays/CollectiblesRewardOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Input.h"
#include "features/album/CollectionManager.h"

namespace rummage {

void CollectiblesRewardOverlay::Init(
    Reward::Type rewardType, const std::string& rewardSource, Callback<> onClaimedCallback)
{
    m_reward = rewardType;
    m_rewardSource = rewardSource;
    m_onClaimedCallback = std::move(onClaimedCallback);
    m_animator = object().Get<Animator>();
}

void CollectiblesRewardOverlay::AnimateIn(bool /*useBackground*/)
{
    SetState(State::ANIMATING_PRE_IN);
}

void CollectiblesRewardOverlay::AnimateOut()
{
    SetState(State::ANIMATING_OUT);
}

void CollectiblesRewardOverlay::AnimateOpen()
{
    SetState(State::ANIMATING_OPEN);
}

void CollectiblesRewardOverlay::AnimateClaim()
{
    SetState(State::ANIMATING_CLAIM);
}

// A length of 0 lets the state that uses it end at its next timer check, as `m_timer >= 0` holds.
float CollectiblesRewardOverlay::ClipLength(std::string_view clip) const
{
    return m_animator && m_animator->HasState(clip) ? m_animator->LengthOf(clip) : 0;
}

void CollectiblesRewardOverlay::Claim(const std::vector<Card>& cards, bool isWild)
{
    m_granted = true;
    CollectionManager& album = CollectionManager::instance();
    if (m_fromQueue)
        album.ClaimQueued(cards, isWild);
    else
        album.ClaimCards(cards, m_rewardSource, isWild, true);
}

void CollectiblesRewardOverlay::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::ANIMATING_IN:
        m_canSkipAnimation = false;
        m_inAnimationDuration = GetInAnimationDuration();
        m_animator->Play("In");
        break;
    case State::WAITING_FOR_OPEN:
        m_canSkipAnimation = true;
        m_animator->Play("Idle");
        break;
    case State::ANIMATING_OPEN:
        m_canSkipAnimation = false;
        m_openAnimationDuration = GetOpenAnimationDuration();
        break;
    case State::WAITING_FOR_CLAIM: m_canSkipAnimation = true; break;
    case State::ANIMATING_CLAIM: m_canSkipAnimation = false; break;
    case State::ANIMATING_OUT:
        m_outAnimationDuration = GetOutAnimationDuration();
        m_animator->Play("Out");
        break;
    // The callback is moved out first, so the member is already empty when the owner's code runs.
    case State::DONE: std::exchange(m_onClaimedCallback, {})(); break;
    default: break;
    }
}

void CollectiblesRewardOverlay::Update()
{
    if (m_state == State::HIDDEN || m_state == State::DONE)
        return;
    // Checked ahead of taps and timers, so no claim can start without a card. If Skip was called
    // in Init, HIDDEN still returns above, and the owner hears of it only after AnimateIn.
    if (m_skips) {
        // Nothing was drawn: an album that ended on the way, say. The owner hears of it all the same.
        m_granted = true;
        if (m_fromQueue)
            CollectionManager::instance().ClaimQueued({}, false);
        return SetState(State::DONE);
    }
    m_timer += Time::unscaledDeltaTime();
    // A tap may change the state and zero the timer before the switch below: with a fly-out of 0
    // s, a tap that claims also starts the way out in the same frame.
    if (Input::hasTouchBegun())
        OnButtonClicked();
    switch (m_state) {
    case State::ANIMATING_PRE_IN:
        if (m_timer >= m_preInAnimationDuration)
            SetState(State::ANIMATING_IN);
        break;
    case State::ANIMATING_IN:
        if (m_timer >= m_inAnimationDuration)
            SetState(State::WAITING_FOR_OPEN);
        break;
    case State::ANIMATING_CLAIM:
        if (m_timer >= m_flyOutAnimationDuration)
            AnimateOut();
        break;
    case State::ANIMATING_OUT:
        if (m_timer >= m_outAnimationDuration)
            SetState(State::DONE);
        break;
    default: break;
    }
}

} // namespace rummage
