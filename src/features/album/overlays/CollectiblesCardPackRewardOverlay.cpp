/*
 * Plays the opening of a card pack, from the closed bag to the claim. Init draws the cards,
 * AnimateOpen shows their backs, FlipNext turns them one after another, and AnimateClaim sends
 * them off and claims them. Update moves the states on by the timer, while OnButtonClicked lets a
 * tap cut them short. The lists of drawn cards, card elements and currency elements share one
 * index. Drawing claims nothing, so until Claim runs the profile still tells new cards from
 * duplicates, and those questions have to be asked before it.
 */
#include "features/album/overlays/CollectiblesCardPackRewardOverlay.h"

#include "app/audio/SoundEffectManager.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "features/album/CollectionManager.h"
#include "features/album/cards/CollectiblesCardElement.h"
#include "profile/album/ProfileCollection.h"

namespace rummage {
namespace {

// The template's slots, "Card01" to "Card05".
constexpr int MAX_CARDS = 5;

} // namespace

Ref<CollectiblesCardPackRewardOverlay> CollectiblesCardPackRewardOverlay::Create(Object& parent)
{
    return Templates::Instantiate<CollectiblesCardPackRewardOverlay>(TEMPLATE, parent);
}

int CollectiblesCardPackRewardOverlay::packIndex() const
{
    const std::string id = CollectionManager::PackIdOf(m_reward);
    // Counts from the first pack kind: CARD_PACK_X2 gives 1 and the kind after it 2, so the pack
    // kinds must stay next to each other in the enum. 0 means that the reward is no pack, and
    // callers then leave the bag out.
    return id.empty() ? 0 : static_cast<int>(m_reward) - static_cast<int>(Reward::Type::CARD_PACK_X2) + 1;
}

void CollectiblesCardPackRewardOverlay::Init(
    Reward::Type rewardType, const std::string& rewardSource, Callback<> onClaimedCallback)
{
    CollectiblesRewardOverlay::Init(rewardType, rewardSource, std::move(onClaimedCallback));
    m_currencyIcon = Bind("CurrencyIcon");
    // The balance before the claim; CountDiamondIn counts up from here as the icons land.
    m_currencyShown = CollectionManager::entry().currency;
    Bind<Text>("CurrencyText")->setText(Format("{0}", m_currencyShown));
    for (int pack = 1; pack <= 4; ++pack)
        Bind(Format("CardPack0{0}", pack))->setActive(pack == packIndex());
    m_animator->OnStringEvent.Subscribe(this, &CollectiblesCardPackRewardOverlay::OnClipEvent);
    m_flipAnimationDuration = ClipLength("Reward_collectiblescardpack_animation_flip");

    // Drawn once and kept. The same list goes to Claim, so the player gets the cards that were
    // shown.
    m_distributedCards = CollectionManager::instance().DistributeCards(CollectionManager::PackIdOf(rewardType));
    for (int i = 1; i <= MAX_CARDS; ++i) {
        const auto slot = Bind(Format("Card0{0}", i));
        const auto card = slot->Find("CollectiblesCard")->Get<CollectiblesCardElement>();
        const auto currency = slot->Find("DuplicateCurrencyContainer")->Get<CollectiblesDuplicateCurrencyElement>();
        // Off until AnimateClaim finds a duplicate; being active is later the mark of one.
        currency->setActive(false);
        // With three cards drawn, slots 4 and 5 are destroyed.
        if (i > Count(m_distributedCards)) {
            slot->Destroy();
            continue;
        }
        const Card& drawn = m_distributedCards[static_cast<size_t>(i - 1)];
        card->Init(drawn);
        // Here new means not held, so a card that is held but was not yet viewed counts as a
        // duplicate.
        card->IgnoreViewedState(true);
        card->SetInteractionEnabled(false);
        currency->Init(drawn.tier);
        m_cards.emplace_back(card);
        m_duplicateCurrency.emplace_back(currency);
    }
    if (m_distributedCards.empty())
        Skip();
}

void CollectiblesCardPackRewardOverlay::AnimateIn(bool useBackground)
{
    SetState(State::ANIMATING_PRE_IN);
    Bind("Background")->setActive(useBackground);
    SoundEffectManager::Play("collectiblesBagIn");
    if (const int pack = packIndex()) {
        const auto picture = Bind<Animator>(Format("CardPack0{0}", pack));
        picture->Play("CollectiblesCardPackOpen");
        // Holds the bag closed on its first frame until AnimateOpen sets the speed to 1.
        picture->setSpeed(0);
    }
}

float CollectiblesCardPackRewardOverlay::GetOpenAnimationDuration() const
{
    const int pack = packIndex();
    return pack ? ClipLength(Format("Reward_collectiblescardpack_animation_open0{0}", pack)) : 0;
}

void CollectiblesCardPackRewardOverlay::AnimateOpen()
{
    SetState(State::ANIMATING_OPEN);
    if (const int pack = packIndex()) {
        m_currentOpenAnimation = Format("Open0{0}", pack);
        const auto picture = Bind<Animator>(Format("CardPack0{0}", pack));
        picture->Play("CollectiblesCardPackOpen");
        picture->setSpeed(1);
        // The sounds are numbered one above the pictures: pack 1 plays "collectiblesBagOpen2".
        SoundEffectManager::Play(Format("collectiblesBagOpen{0}", pack + 1));
    }
    if (!m_currentOpenAnimation.empty())
        m_animator->Play(m_currentOpenAnimation);
    // The cards stay in NONE, which AnimateFlip needs later.
    for (const auto& card : m_cards)
        card->ShowBack();
    m_canSkipAnimation = true;
}

void CollectiblesCardPackRewardOverlay::SetState(State state)
{
    // The base goes first, so the state is already set when the first card starts to turn.
    CollectiblesRewardOverlay::SetState(state);
    if (state != State::ANIMATING_FLIP)
        return;
    // Taps do nothing from here until a clip event allows them again.
    m_canSkipAnimation = false;
    m_flipQueue.assign(m_cards.begin(), m_cards.end());
    for (const auto& card : m_cards)
        card->SetNewStatus();
    m_animator->Play("Flip");
    // The overlay's own clip waits at its start while the cards turn; FlipNext lets it go.
    m_animator->setSpeed(0);
    FlipNext();
}

/// Each card starts to turn as the one before it reaches its "NextFlip"; the overlay's own flip goes on after the last.
void CollectiblesCardPackRewardOverlay::FlipNext()
{
    if (m_flipQueue.empty()) {
        m_animator->setSpeed(1);
        return;
    }
    // Copied out before the pop, which destroys the queue's own entry.
    const Ref<CollectiblesCardElement> card = m_flipQueue.front();
    m_flipQueue.pop_front();
    // The card's "NextFlip" calls FlipNext again. For three cards it runs four times, and the
    // fourth finds the queue empty and starts the overlay's clip.
    card->AnimateFlip({this,
                          [this](CollectiblesCardElement& turned) {
                              // SetNewStatus also returns whether the card is new, so duplicates
                              // turn without rays.
                              turned.TurnOnRaysEffect(turned.SetNewStatus());
                              FlipNext();
                          }},
        {});
}

void CollectiblesCardPackRewardOverlay::Update()
{
    if (m_state == State::ANIMATING_OPEN && m_timer >= m_openAnimationDuration)
        SetState(State::ANIMATING_FLIP);
    else if (m_state == State::ANIMATING_FLIP && m_timer >= m_flipAnimationDuration)
        SetState(State::WAITING_FOR_CLAIM);
    CollectiblesRewardOverlay::Update();
}

void CollectiblesCardPackRewardOverlay::OnButtonClicked()
{
    if (!m_canSkipAnimation)
        return;
    switch (m_state) {
    // A tap while the bag still comes in opens it without waiting for the end.
    case State::ANIMATING_IN:
    case State::WAITING_FOR_OPEN: AnimateOpen(); break;
    case State::ANIMATING_OPEN: SkipOpening(); break;
    // A tap during the turning claims at once; AnimateOut works from any state, so cards that have
    // not turned yet can leave too.
    case State::ANIMATING_FLIP:
    case State::WAITING_FOR_CLAIM:
        AnimateClaim();
        SoundEffectManager::Stop();
        break;
    default: break;
    }
}

/// Every card face up at once, without the rays.
void CollectiblesCardPackRewardOverlay::SkipOpening()
{
    if (!m_currentOpenAnimation.empty())
        m_animator->Play(m_currentOpenAnimation, 1);
    for (int pack = 1; pack <= 4; ++pack)
        Bind(Format("CardPack0{0}", pack))->setActive(false);
    if (const auto particles = Find("SkipParticles"))
        particles->setActive(true);
    m_flipQueue.clear();
    for (const auto& card : m_cards) {
        card->SetNewStatus();
        card->ForceFlip();
    }
    // Goes past ANIMATING_FLIP, so the queue is not filled and no card turns by itself. Taps stay
    // allowed, and the next one claims.
    SetState(State::WAITING_FOR_CLAIM);
    m_animator->Play("Flip", 1);
    m_animator->setSpeed(1);
    SoundEffectManager::Stop();
}

void CollectiblesCardPackRewardOverlay::AnimateClaim()
{
    CollectiblesRewardOverlay::AnimateClaim();
    bool hasDuplicates = false;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        // Has to be asked before Claim below; afterwards the new cards would be held as well and
        // would pass for duplicates.
        if (CollectionManager::instance().Owns(m_cards[i]->card().id)) {
            m_duplicateCurrency[i]->setActive(true);
            hasDuplicates = true;
        }
    }
    m_flyOutAnimationDuration = m_cards.empty() ? 0 : m_cards.front()->GetOutAnimationDuration();
    if (hasDuplicates) {
        // The icons set off half a second before the cards are out. A clip of 1.2 seconds gives
        // 0.7, and one shorter than half a second gives 0.
        After(std::max(m_flyOutAnimationDuration - 0.5f, 0.f), [this] {
            for (const auto& currency : m_duplicateCurrency) {
                if (currency->isActive())
                    currency->AnimateOut(*m_currencyIcon);
            }
        });
        m_flyOutAnimationDuration += CollectiblesDuplicateCurrencyElement::FLY_OUT_ANIMATION_DURATION
            + CollectiblesDuplicateCurrencyElement::FLY_OUT_ANIMATION_MAX_DELAY;
    }
    // Beside duplicates, the new cards stay half a second longer; without any, they leave at once.
    const float delay = hasDuplicates ? 0.5f : 0.f;
    for (const auto& card : m_cards) {
        // Reads the profile too, so this loop also belongs before Claim.
        if (!card->SetNewStatus()) {
            card->AnimateOut({});
            continue;
        }
        // Captures its own Ref to the card, since the loop variable is gone when the delay ends.
        After(delay, [card] {
            card->TurnOnRaysEffect(false);
            card->AnimateOut({});
        });
    }
    // Set before the claim, so that a second tap does not start another one.
    m_canSkipAnimation = false;
    if (hasDuplicates)
        m_animator->Play("Collect");
    else
        m_currencyIcon->parent()->setActive(false);
    Claim(m_distributedCards, false);
    // Read after Claim, so it holds the balance that CountDiamondIn may count up to.
    m_currency = CollectionManager::entry().currency;
}

void CollectiblesCardPackRewardOverlay::CountDiamondIn()
{
    // One for each icon that lands, up to the claimed balance: from 120 towards 123, a fourth icon
    // leaves it at 123.
    m_currencyShown = std::min(m_currencyShown + 1, m_currency);
    Bind<Text>("CurrencyText")->setText(Format("{0}", m_currencyShown));
}

void CollectiblesCardPackRewardOverlay::OnClipEvent(const std::string& event)
{
    if (event == "SkipIn" || event == "SkipFlip")
        m_canSkipAnimation = true;
}

// The duplicates currency

void CollectiblesDuplicateCurrencyElement::Init(int tier)
{
    m_tier = tier;
    // One container per rarity; a tier outside 1 to 5 hides all five.
    for (int k = 1; k <= 5; ++k)
        Bind(Format("DuplicateContainer0{0}", k))->setActive(k == tier);
    m_isInitialized = true;
}

void CollectiblesDuplicateCurrencyElement::AnimateOut(Object& locator)
{
    // Setting the target is what starts Update; until then it returns at once.
    m_locator = locator;
    m_flights.clear();
    float delay = 0;
    if (const auto container = Find(Format("DuplicateContainer0{0}", m_tier))) {
        for (Object* icon : container->children()) {
            m_flights.push_back({*icon, icon->position(), delay, 0});
            // The delays add up, so the icons leave in a row: gaps of 0.1 and 0.2 give starts at
            // 0, 0.1 and 0.3.
            delay += Random::shared().Range(FLY_OUT_ANIMATION_MIN_DELAY, FLY_OUT_ANIMATION_MAX_DELAY);
        }
    }
}

void CollectiblesDuplicateCurrencyElement::Update()
{
    if (!m_locator)
        return;
    // Read anew each frame, so the icons follow the target if it moves.
    const Vec3 end = m_locator->position();
    for (Flight& flight : m_flights) {
        // Icons that have landed are inactive; skipping them keeps Arrive to one call per icon.
        if (!flight.icon || !flight.icon->isActive())
            continue;
        if ((flight.delay -= Time::deltaTime()) > 0)
            continue;
        // Tested before the time is added, so the last step of the flight is still drawn and the
        // landing comes a frame later.
        if (flight.t >= FLY_OUT_ANIMATION_DURATION) {
            Arrive(*flight.icon);
            continue;
        }
        flight.t += Time::unscaledDeltaTime();
        const float x
            = Easing::Apply(flight.start.x, end.x, flight.t, FLY_OUT_ANIMATION_DURATION, Easing::IN_QUADRATIC);
        // Height is eased differently from x, which bends the path; depth stays as it was at the
        // start.
        const float y = Easing::Apply(flight.start.y, end.y, flight.t, FLY_OUT_ANIMATION_DURATION, Easing::IN_BACK);
        flight.icon->setPosition({x, y, flight.start.z});
    }
}

void CollectiblesDuplicateCurrencyElement::Arrive(Object& icon)
{
    // Hidden and not destroyed, since inactive is how Update knows a finished flight.
    icon.setActive(false);
    if (const auto overlay = object().GetInParents<CollectiblesCardPackRewardOverlay>())
        overlay->CountDiamondIn();
    // Climbs from the target to the nearest object whose animator has a "Feedback" state, and
    // plays that one alone.
    for (Object* at = m_locator.get(); at; at = at->parent()) {
        if (Animator* animator = at->Get<Animator>(); animator && animator->HasState("Feedback")) {
            animator->Play("Feedback");
            break;
        }
    }
    SoundEffectManager::Play("diamondsIn");
}

} // namespace rummage
