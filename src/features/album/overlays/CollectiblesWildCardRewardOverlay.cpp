/*
 * Draws one card of the reward's rarity in Init, before anything is shown, and lets taps carry it
 * on: the first opens it, one during the opening cuts that short, and the next claims it. The base
 * class times the coming in and going out, while Update here ends the opening. m_canSkipAnimation
 * decides whether a tap counts; the base SetState, AnimateOpen and the clip's events write it.
 */
#include "features/album/overlays/CollectiblesWildCardRewardOverlay.h"

#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/templates/Templates.h"
#include "features/album/CollectionManager.h"
#include "features/album/cards/CollectiblesCardElement.h"

namespace rummage {

Ref<CollectiblesWildCardRewardOverlay> CollectiblesWildCardRewardOverlay::Create(Object& parent)
{
    return Templates::Instantiate<CollectiblesWildCardRewardOverlay>(TEMPLATE, parent);
}

void CollectiblesWildCardRewardOverlay::Init(
    Reward::Type rewardType, const std::string& rewardSource, Callback<> onClaimedCallback)
{
    // The base must run first: it finds the animator subscribed to on the next line.
    CollectiblesRewardOverlay::Init(rewardType, rewardSource, std::move(onClaimedCallback));
    m_animator->OnStringEvent.Subscribe(this, &CollectiblesWildCardRewardOverlay::OnClipEvent);
    m_cardElement = Bind<CollectiblesCardElement>("CollectiblesCard");
    m_distributedCard = CollectionManager::instance().DistributeUniqueCard(CollectionManager::RarityOf(rewardType));
    if (!m_distributedCard)
        return Skip();
    m_cardElement->Init(*m_distributedCard);
    m_cardElement->IgnoreViewedState(true);
    m_cardElement->SetInteractionEnabled(false);
}

void CollectiblesWildCardRewardOverlay::AnimateIn(bool useBackground)
{
    SetState(State::ANIMATING_PRE_IN);
    Bind("Background")->setActive(useBackground);
    SoundEffectManager::Play("wildCardIn");
}

void CollectiblesWildCardRewardOverlay::AnimateOut()
{
    SetState(State::ANIMATING_OUT);
    if (m_distributedCard)
        m_cardElement->AnimateOut({});
}

void CollectiblesWildCardRewardOverlay::AnimateOpen()
{
    SetState(State::ANIMATING_OPEN);
    // Has to follow SetState, which clears the flag on entering ANIMATING_OPEN; the other way
    // round, a tap could not cut the opening short until the SkipOpen event.
    m_canSkipAnimation = true;
    m_animator->Play("Open");
    m_cardElement->SetNewStatus();
    SoundEffectManager::Play("wildCardOpen");
}

void CollectiblesWildCardRewardOverlay::AnimateClaim()
{
    CollectiblesRewardOverlay::AnimateClaim();
    // Reached only with a card: without one Init calls Skip, and the base Update goes to DONE
    // before it looks at taps.
    Claim({*m_distributedCard}, true);
}

void CollectiblesWildCardRewardOverlay::SetState(State state)
{
    CollectiblesRewardOverlay::SetState(state);
    if (state == State::WAITING_FOR_CLAIM)
        SoundEffectManager::Play("wildCardIdle");
}

void CollectiblesWildCardRewardOverlay::Update()
{
    if (m_state == State::ANIMATING_OPEN && m_timer >= m_openAnimationDuration)
        SetState(State::WAITING_FOR_CLAIM);
    CollectiblesRewardOverlay::Update();
}

void CollectiblesWildCardRewardOverlay::OnButtonClicked()
{
    if (!m_canSkipAnimation)
        return;
    switch (m_state) {
    case State::ANIMATING_IN:
    case State::WAITING_FOR_OPEN: AnimateOpen(); break;
    case State::ANIMATING_OPEN:
        m_animator->Play("Open", 1);
        SetState(State::WAITING_FOR_CLAIM);
        SoundEffectManager::Stop();
        break;
    case State::WAITING_FOR_CLAIM:
        AnimateClaim();
        SoundEffectManager::Stop();
        break;
    default: break;
    }
}

// SkipIn lets a tap open the card before the In clip is over, as the base clears the flag on
// entering ANIMATING_IN.
void CollectiblesWildCardRewardOverlay::OnClipEvent(const std::string& event)
{
    if (event == "SkipIn" || event == "SkipOpen")
        m_canSkipAnimation = true;
}

} // namespace rummage
