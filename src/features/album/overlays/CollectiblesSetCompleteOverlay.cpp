/*
 * Plays the celebration of a finished set as a chain of timed states. Animate gathers what the
 * sequence needs, the rolled reward, the cards and the starting fill, and enters ANIMATING_IN;
 * Update moves on when the timer passes the phase's length, and SetState does the work of
 * entering. The reward is granted on entering ANIMATING_COMPLETE, which comes before the one state
 * that accepts a tap, so closing can't skip it.
 */
#include "features/album/overlays/CollectiblesSetCompleteOverlay.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/TextGroup.h"
#include "base/Easing.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/RewardElement.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Format.h"
#include "features/album/CollectionManager.h"
#include "features/album/cards/CollectiblesCardElement.h"
#include "profile/album/ProfileCollection.h"

#include <cmath>

namespace rummage {

Ref<CollectiblesSetCompleteOverlay> CollectiblesSetCompleteOverlay::Create(Object& parent)
{
    const auto overlay = Templates::Instantiate<CollectiblesSetCompleteOverlay>(TEMPLATE, parent);
    if (overlay)
        overlay->Init();
    return overlay;
}

void CollectiblesSetCompleteOverlay::Init()
{
    m_animator = object().Get<Animator>();
    // Card01 to Card09 each supply one card element; the element's parent object is what gets
    // switched off for an unused place.
    for (int n = 1; n <= MAX_CARDS_IN_SET; ++n)
        m_cards.emplace_back(Bind(Format("Card{0:D2}", n))->GetInChildren<CollectiblesCardElement>());
    m_rewardFeedback = RewardReceiveFeedback::Create(*Bind("RewardReceiveFeedback"));
    SetState(State::HIDDEN);
}

void CollectiblesSetCompleteOverlay::Animate(const CardsSet& set, Callback<> closeCallback)
{
    m_set = set;
    m_closeCallback = std::move(closeCallback);
    m_rewards = CollectionManager::instance().RollSetReward(set);
    const auto element = Bind<RewardElement>("RewardElement");
    element->setActive(!m_rewards.empty());
    if (!m_rewards.empty())
        element->Init(m_rewards.front());

    // The card collected last flies in; the others stand in their places from the start.
    const auto& held = CollectionManager::entry().cards;
    // Only a strictly later date replaces the choice, so of cards with equal dates the first in
    // the profile stays. Cards of other sets are passed over.
    const ProfileCard* last = nullptr;
    for (const ProfileCard& card : held) {
        if (set.FindCard(card.id) && (!last || card.collectedDate > last->collectedDate))
            last = &card;
    }
    // Held cards are packed into the first places without gaps: a set of six, all held, fills
    // Card01 to Card06, and the loop below hides the other three. Cards past the ninth are
    // dropped.
    size_t slot = 0;
    for (const Card& card : set.cards) {
        const auto found = std::ranges::find(held, card.id, &ProfileCard::id);
        if (found == held.end() || slot >= m_cards.size())
            continue;
        m_cards[slot]->object().parent()->setActive(true);
        m_cards[slot]->Init(card);
        // The last card's place is active while the card itself is not: ANIMATING_LAST_CARD
        // recognises the card to fly in by just that pair.
        m_cards[slot]->setActive(&*found != last);
        ++slot;
    }
    for (; slot < m_cards.size(); ++slot)
        m_cards[slot]->object().parent()->setActive(false);
    // Half of the card's own duration, so the bar starts to fill while the card is still arriving.
    m_lastCardAnimationDuration = m_cards.front()->GetInAnimationDuration() / 2;

    // The bar starts one card short: nine cards give 8/9, about 0.89, shown as "8/9"; a single
    // card gives 0, and an empty set a full bar.
    const int n = static_cast<int>(set.cards.size());
    m_progressInitialValue = n > 0 ? std::clamp(static_cast<float>(n - 1) / static_cast<float>(n), 0.f, 1.f) : 1.f;
    ShowProgress(m_progressInitialValue);
    Bind<TextGroup>("TitleTextContainer")->setText(set.localizedName());
    SoundEffectManager::Play("collectiblesSetComplete");
    SetState(State::ANIMATING_IN);
}

void CollectiblesSetCompleteOverlay::ShowProgress(float fill)
{
    const int n = static_cast<int>(m_set.cards.size());
    Bind<Graphic>("ProgressBarFill/Fill")->setFillAmount(fill);
    // The count is rounded, not cut, since 8/9 times nine may land just under 8 as a float and
    // would then show 7. With nine cards it turns to 9 once the fill passes 8.5/9, about 0.94.
    Bind<Text>("ProgressText")
        ->setText(Format("{0}/{1}", static_cast<int>(std::nearbyint(fill * static_cast<float>(n))), n));
}

void CollectiblesSetCompleteOverlay::OnButtonClicked()
{
    if (m_state == State::WAITING_TO_CONTINUE)
        SetState(State::ANIMATING_OUT);
}

void CollectiblesSetCompleteOverlay::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    setActive(state != State::HIDDEN && state != State::DONE);
    switch (state) {
    case State::ANIMATING_IN: m_animator->Play("In"); break;
    case State::ANIMATING_LAST_CARD:
        for (const auto& card : m_cards) {
            if (card->object().parent()->isActive() && !card->isActive()) {
                card->setActive(true);
                card->AnimateIn();
            }
        }
        m_animator->Play("Update");
        break;
    case State::ANIMATING_REWARD_FEEDBACK:
        // Only a lone reward flies and then crowns the set; any other stays where it is, granted all the same.
        if (m_rewards.size() == 1 && !m_rewardFeedback->isAnimating()) {
            // The state's own 0.33 s timer runs on whatever this flight does, so the grant doesn't
            // wait for the callback.
            m_rewardFeedback->Animate(
                m_rewards, {this, [this] { m_animator->Play("Complete"); }}, {}, 0.5f, 1, "CollectiblesSetComplete");
            Bind("RewardElement")->setActive(false);
        }
        break;
    case State::ANIMATING_COMPLETE: CollectionManager::instance().ClaimSetReward(m_set, m_rewards); break;
    case State::ANIMATING_OUT: m_animator->Play("Out"); break;
    // The overlay is inactive and the member emptied before the call, so a callback that starts
    // Animate again keeps the new callback it passes.
    case State::DONE: std::exchange(m_closeCallback, {})(); break;
    default: break;
    }
}

void CollectiblesSetCompleteOverlay::Update()
{
    m_timer += Time::unscaledDeltaTime();
    if (Input::hasTouchBegun())
        OnButtonClicked();
    switch (m_state) {
    case State::ANIMATING_IN:
        if (m_timer >= m_animator->LengthOf("CollectiblesSetCompleteOverlayIn"))
            SetState(State::ANIMATING_LAST_CARD);
        break;
    case State::ANIMATING_LAST_CARD:
        if (m_timer >= m_lastCardAnimationDuration)
            SetState(State::ANIMATING_PROGRESS);
        break;
    case State::ANIMATING_PROGRESS:
        ShowProgress(
            Easing::Apply(m_progressInitialValue, 1.f, m_timer, m_progressAnimationDuration, Easing::IN_OUT_CUBIC));
        if (m_timer >= m_progressAnimationDuration)
            SetState(State::ANIMATING_REWARD_FEEDBACK);
        break;
    case State::ANIMATING_REWARD_FEEDBACK:
        if (m_timer >= m_rewardFeedbackAnimationDuration)
            SetState(State::ANIMATING_COMPLETE);
        break;
    case State::ANIMATING_COMPLETE:
        if (m_timer >= m_animator->LengthOf("CollectiblesSetCompleteOverlayComplete"))
            SetState(State::WAITING_TO_CONTINUE);
        break;
    case State::ANIMATING_OUT:
        if (m_timer >= m_animator->LengthOf("CollectiblesSetCompleteOverlayOut"))
            SetState(State::DONE);
        break;
    default: break;
    }
}

} // namespace rummage
