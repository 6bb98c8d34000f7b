/*
 * Runs a card's face as a small state machine. Init fills in the face and binds the animator, so
 * it has to come before the animations. The Animate methods then enter a state through SetState,
 * which zeroes the timer and starts the clip, and Update leaves that state or runs its callback
 * once the clip's length has passed. Whether the card is new is not stored: SetNewStatus looks it
 * up in the profile at the time of the call.
 */
#include "features/album/cards/CollectiblesCardElement.h"

#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/values/Format.h"
#include "features/album/CollectionManager.h"
#include "profile/album/ProfileCollection.h"

#include <algorithm>

namespace rummage {
namespace {

// Points into the profile's own list, so use the result at once and do not keep it across a claim.
// Null means no record at all; a record with a count of zero is still returned.
const ProfileCard* Held(int cardId)
{
    const auto& cards = CollectionManager::entry().cards;
    const auto card = std::ranges::find(cards, cardId, &ProfileCard::id);
    return card != cards.end() ? &*card : nullptr;
}

/// The picture of the name band in the colour of the card's set.
std::string NameBand(const Card& card)
{
    // FindSet looks in the running album, so a card can be without a set; it then gets the band of
    // colour 1. Index 3 gives the picture ending in "03".
    const CardsSet* set = CollectionManager::instance().FindSet(card.setId);
    return Format("Collectibles/CollectiblesCardNameBackground{0:D2}", set ? set->colorIndex : 1);
}

} // namespace

void CollectiblesCardElement::Init(const Card& card)
{
    m_card = card;
    m_animator = object().Get<Animator>();
    m_newCardIcon = Bind("NotificationIcon");
    m_rays = Find("RaysEffect");
    if (const auto golden = Find("CardFrameGolden"))
        golden->setActive(false);
    if (const auto rarity = object().GetInChildren<CollectiblesCardRarityElement>())
        rarity->Init(card);
    Bind<Text>("CardNameText")->setText(card.localizedName());
    Bind<Image>("CardImage")->setPicture(card.icon);
    if (const auto band = Find<Image>("CardNameContainer"))
        band->setPicture(NameBand(card));
    if (Button* button = object().Get<Button>()) {
        // Init may run again on the same element; without this, one tap would raise the event
        // twice.
        button->OnClick.Unsubscribe(Owner(this));
        button->OnClick.Subscribe(this, [this] {
            // Read at the tap and not here, so SetInteractionEnabled works before or after Init.
            if (m_interactable)
                OnShowCardInfo.Raise(m_card, *this);
        });
    }
    m_newCardIcon->setActive(false);
    TurnOnRaysEffect(false);
    m_isInitialized = true;
    // Back to NONE, the one state from which AnimateIn and AnimateFlip start.
    SetState(State::NONE);
}

bool CollectiblesCardElement::SetNewStatus()
{
    const ProfileCard* held = Held(m_card.id);
    // A card held once but not yet looked at is new in the album, yet not new where the viewed
    // state is ignored.
    const bool isNew = !held || held->count == 0 || (!held->isViewed && !m_ignoreViewedState);
    m_newCardIcon->setActive(isNew);
    return isNew;
}

void CollectiblesCardElement::SetInteractionEnabled(bool enabled)
{
    // A switched-off button turns grey, which a card shown in an overlay must not.
    m_interactable = enabled;
}

void CollectiblesCardElement::AnimateIn()
{
    if (m_state == State::NONE)
        SetState(State::ANIMATING_IN);
}

void CollectiblesCardElement::AnimateFlip(
    Callback<CollectiblesCardElement&> onNext, Callback<CollectiblesCardElement&> onEnded)
{
    m_onNextFlipAnimationCallback = std::move(onNext);
    m_onFlipAnimationEndedCallback = std::move(onEnded);
    if (m_state == State::NONE)
        SetState(State::ANIMATING_FLIP);
}

void CollectiblesCardElement::AnimateOut(Callback<> callback)
{
    m_onOutAnimationCallback = std::move(callback);
    SetState(State::ANIMATING_OUT);
}

void CollectiblesCardElement::ShowBack()
{
    // Speed zero holds the clip on its first frame. The state is left as it was, so a card in NONE
    // can still be turned by AnimateFlip.
    m_animator->Play("Flip");
    m_animator->setSpeed(0);
}

void CollectiblesCardElement::ForceFlip()
{
    // Position 1 is the end of the clip. No state is entered, so there is no sound and no
    // callback.
    m_animator->Play("Flip", 1);
    m_animator->setSpeed(1);
}

void CollectiblesCardElement::TurnOnRaysEffect(bool on)
{
    if (m_rays)
        m_rays->setActive(on);
}

float CollectiblesCardElement::GetInAnimationDuration() const
{
    return m_animator ? m_animator->LengthOf("CollectiblesCardIn") : 0;
}

float CollectiblesCardElement::GetOutAnimationDuration() const
{
    return m_animator ? m_animator->LengthOf("CollectiblesCardOut") : 0;
}

void CollectiblesCardElement::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::ANIMATING_IN:
        m_animator->setSpeed(1);
        m_animator->Play("In");
        break;
    case State::ANIMATING_FLIP: {
        // From where it stands, so that a card shown on its back turns from there.
        const float at = m_animator->IsIn("Flip") ? std::min(m_animator->normalizedTime(), 1.f) : 0.f;
        m_animator->Play("Flip", at);
        m_animator->setSpeed(1);
        // Listens for the length of one turn; OnClipEvent unsubscribes at the first "NextFlip".
        m_animator->OnStringEvent.Subscribe(this, &CollectiblesCardElement::OnClipEvent);
        SoundEffectManager::Play("cardFlip");
        break;
    }
    case State::ANIMATING_OUT:
        m_animator->setSpeed(1);
        m_animator->Play("Out");
        SoundEffectManager::Play("cardsOut");
        break;
    default: break;
    }
}

void CollectiblesCardElement::OnClipEvent(const std::string& event)
{
    if (event != "NextFlip")
        return;
    m_animator->OnStringEvent.Unsubscribe(Owner(this));
    // The callback is taken out of the member before it runs, so one that it stores for a new turn
    // is not wiped afterwards.
    std::exchange(m_onNextFlipAnimationCallback, {})(*this);
}

void CollectiblesCardElement::Update()
{
    // Unscaled, so slowing or pausing the game's clock does not hold a state back.
    m_timer += Time::unscaledDeltaTime();
    if (m_state == State::ANIMATING_IN && m_timer >= GetInAnimationDuration()) {
        SetState(State::ANIMATING_IDLE);
    } else if (m_state == State::ANIMATING_FLIP && m_timer >= m_animator->LengthOf("CollectiblesCardFlip")) {
        std::exchange(m_onFlipAnimationEndedCallback, {})(*this);
        SetState(State::ANIMATING_IDLE);
    } else if (m_state == State::ANIMATING_OUT && m_timer >= GetOutAnimationDuration()) {
        // The state stays ANIMATING_OUT and this branch is reached again on later frames; emptying
        // the member is what keeps the callback to one run.
        std::exchange(m_onOutAnimationCallback, {})();
    }
}

void CollectiblesCardRarityElement::Init(const Card& card)
{
    // Four stars leave a gap in the middle, so that the row stays centred.
    static constexpr bool SHOWN[6][5]
        = {{}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 0, 1, 1}, {1, 1, 1, 1, 1}};
    for (int star = 1; star <= 5; ++star) {
        // The range is checked before the table is read, so a tier outside 1 to 5 shows no stars.
        // Tier 4 shows stars 1, 2, 4 and 5.
        const bool shown = card.tier >= 1 && card.tier <= 5 && SHOWN[card.tier][star - 1];
        if (const auto object = Bind(Format("Rarity0{0}", star)))
            object->setActive(shown);
    }
}

void CollectiblesInactiveCardElement::Init(const Card& card)
{
    m_card = card;
    if (const auto rarity = object().GetInChildren<CollectiblesCardRarityElement>())
        rarity->Init(card);
    Bind<Text>("CardNameText")->setText(card.localizedName());
}

} // namespace rummage
