/*
 * Runs one card as a small state machine. SetState zeroes the timer and starts the clip of a state
 * that has one, and Update moves on to the matching idle state once the clip's length has passed.
 * Init holds the card on its first frame until PlayInAnimation starts the deal. An event inside
 * that clip fires the callback given to SetShuffleCallbacks, so the callback has to be set before
 * the deal.
 */
#include "features/sales/offers/mixandmatch/MixAndMatchSaleCard.h"

#include "app/audio/SoundEffectManager.h"
#include "economy/rewards/RewardElement.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/values/Random.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr std::string_view SHUFFLE = "MixAndMatchSaleCardShuffle";
constexpr std::string_view SELECT = "MixAndMatchSaleCardSelect";
constexpr std::string_view SELECT_IDLE = "MixAndMatchSaleCardSelectIdle";
constexpr std::string_view DESELECT = "MixAndMatchSaleCardDeselect";

} // namespace

void MixAndMatchSaleCard::BindParts()
{
    // Init, OnStart and SetState each call this, so whichever runs first does the binding and
    // later calls return here.
    if (m_animator)
        return;
    m_rewardElement = Bind<RewardElement>("RewardElement");
    m_animator = Bind<Animator>("AnimationContainer");
    m_shuffleAnimationTime = m_animator->LengthOf(SHUFFLE);
    m_selectAnimationTime = m_animator->LengthOf(SELECT);
    m_deselectAnimationTime = m_animator->LengthOf(DESELECT);
}

void MixAndMatchSaleCard::Init(const Reward& reward)
{
    BindParts();
    m_reward = reward;
    m_rewardElement->Init(reward);
    m_selected = false;
    // It waits on the first frame of its deal, hidden, until its turn comes.
    m_animator->Play(SHUFFLE);
    m_animator->setSpeed(0);
    SetState(State::INIT);
}

void MixAndMatchSaleCard::OnStart()
{
    BindParts();
    // A card dealt before its start has left INIT and keeps its running clip.
    if (m_state == State::INIT) {
        m_animator->Play(SHUFFLE);
        m_animator->setSpeed(0);
    }
}

void MixAndMatchSaleCard::Clicked()
{
    if (m_animating)
        return;
    // The pick flips at once, before the clip plays, so the screen's Refresh right after the click
    // already counts it.
    const bool wasSelected = std::exchange(m_selected, !m_selected);
    SetState(wasSelected ? State::DESELECT_ANIMATION : State::SELECT_ANIMATION);
}

void MixAndMatchSaleCard::SetState(State state)
{
    BindParts();
    m_state = state;
    m_timer = 0;
    m_animating = false;
    switch (state) {
    case State::IN_ANIMATION:
        m_animating = true;
        // Dropping an earlier subscription first keeps a deal restarted before its event from
        // firing the callback twice.
        m_animator->OnEvent.Unsubscribe(*this);
        m_animator->OnEvent.Subscribe(this, &MixAndMatchSaleCard::OnShuffleEvent);
        m_animator->setSpeed(1);
        m_animator->Play(SHUFFLE);
        break;
    case State::SELECT_ANIMATION:
        m_animating = true;
        m_animator->setSpeed(1);
        m_animator->Play(SELECT);
        SoundEffectManager::Play(fmt::format("MixSaleFill{}", Random::shared().Range(1, 4)));
        break;
    case State::IDLE_SELECTED:
        m_animator->setSpeed(1);
        m_animator->Play(SELECT_IDLE);
        break;
    case State::DESELECT_ANIMATION:
        m_animating = true;
        m_animator->setSpeed(1);
        m_animator->Play(DESELECT);
        SoundEffectManager::Play("MixSaleEmpty");
        break;
    case State::INIT:
    case State::IDLE: break;
    }
}

void MixAndMatchSaleCard::OnShuffleEvent()
{
    // Unsubscribed before the call, so one deal starts the next card once, and events of later
    // clips do not reach here.
    m_animator->OnEvent.Unsubscribe(*this);
    m_shuffleTriggerCallback();
}

void MixAndMatchSaleCard::Update()
{
    m_timer += Time::unscaledDeltaTime();
    if (m_state == State::SELECT_ANIMATION && m_timer >= m_selectAnimationTime)
        SetState(State::IDLE_SELECTED);
    else if (m_state == State::IN_ANIMATION && m_timer >= m_shuffleAnimationTime)
        SetState(State::IDLE);
    else if (m_state == State::DESELECT_ANIMATION && m_timer >= m_deselectAnimationTime)
        SetState(State::IDLE);
}

} // namespace rummage
