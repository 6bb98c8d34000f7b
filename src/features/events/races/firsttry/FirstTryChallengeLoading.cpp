/*
 * Shows the overlay in which the players of a run gather, then hands control back through a
 * callback. Animate starts it, and Update carries it from the entrance through the filling of the
 * cards to an idle state. A tap or the back button then starts the exit, and End hides the overlay
 * and runs the callback. SetState is the single place where the state changes, and it resets the
 * timer that the loading is measured by. Init has to run once before Animate, as it collects the
 * cards and the text.
 */
#include "features/events/races/firsttry/FirstTryChallengeLoading.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/TextGroup.h"
#include "base/Easing.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Format.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/events/races/firsttry/FirstTryChallengePlayerCard.h"

namespace rummage {
namespace {

// The bots plus the player.
constexpr int PLAYERS_TOTAL = FirstTryChallengeManager::NUM_OF_BOTS + 1;

// Slot 0 is the player's; the others are numbered with two digits, so slot 7 gives
// "OpponentCard07".
std::string SlotName(int slot)
{
    return slot == 0 ? std::string("PlayerCardPosition") : Format("OpponentCard{0:D2}", slot);
}

} // namespace

void FirstTryChallengeLoading::Init()
{
    m_playersAmountText = Bind<TextGroup>("TextSearchAmountContainer");
    m_mainAnimator = object().Get<Animator>();
    for (int slot = 0; slot < PLAYERS_TOTAL; ++slot) {
        const Ref<FirstTryChallengePlayerCard> card = Find<FirstTryChallengePlayerCard>(SlotName(slot) + "/PlayerCard");
        // Stops at the first missing card, so a layout may hold fewer cards than there are players
        // and m_cards has no gaps.
        if (!card)
            break;
        card->Init();
        m_cards.push_back(card);
    }
    // The cards and the count are done after nine tenths of the clip, before the clip itself ends:
    // a clip of 2 seconds gives 1.8.
    m_loadingDuration = 0.9f * m_mainAnimator->LengthOf("FirstTryChallengeLoadingOverlayLoading");
    // The clip itself decides from when a tap may cut the loading short, by sending this event.
    m_mainAnimator->OnStringEvent.Subscribe(this, [this](const std::string& event) {
        if (event == "readyToContinue")
            m_readyToContinue = true;
    });
    Application::OnPause.Subscribe(this, &FirstTryChallengeLoading::OnApplicationPause);
    SetState(State::HIDDEN);
}

// The callback is stored and the flag cleared before the state changes, so nothing from an earlier
// showing carries over into this one.
void FirstTryChallengeLoading::Animate(Callback<> finishedCallback)
{
    Bind<Text>("GrandPrizeAmountText")
        ->setText(std::to_string(FirstTryChallengeManager::instance().GetFinalReward(false).amount));
    SetCount(0);
    m_finishedCallback = std::move(finishedCallback);
    m_readyToContinue = false;
    SetState(State::ANIMATING_IN);
}

void FirstTryChallengeLoading::SetCount(int count)
{
    m_playersAmountText->setText(Format("{0}/{1}", count, PLAYERS_TOTAL));
}

void FirstTryChallengeLoading::InitPlayers()
{
    std::vector<FirstTryChallengePlayer> players = FirstTryChallengeManager::instance().GetActiveBotsDetails();
    // The player goes in front, so that the first card, slot 0, gets the player's data.
    players.insert(players.begin(), FirstTryChallengeManager::instance().GeneratePlayerData());
    for (size_t i = 0; i < m_cards.size(); ++i) {
        // If there are more cards than players, the list starts over: with 3 players the fourth
        // card shows the first one again. The player's own entry keeps the list from being empty,
        // so the remainder is always defined.
        m_cards[i]->SetPlayer(players[i % players.size()]);
        m_cards[i]->SetState(FirstTryChallengePlayerCard::State::HIDE);
    }
}

void FirstTryChallengeLoading::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    // Comes before the switch, so the object is already active when a clip is started on it.
    object().setActive(state != State::HIDDEN);
    switch (state) {
    case State::HIDDEN: SoundEffectManager::Stop(); break;
    case State::ANIMATING_IN:
        object().Get<CanvasGroup>()->setOpacity(1);
        InitPlayers();
        m_mainAnimator->Play("In");
        SoundEffectManager::Play("firstTryChallengeLoadingOverlayIn");
        break;
    case State::LOADING_ANIMATION: SoundEffectManager::Play("firstTryChallengePlayersIn"); break;
    case State::IDLE: SoundEffectManager::Play("firstTryChallengeOverlayIdle", {.loop = true}); break;
    case State::ANIMATING_OUT:
        // Cleared on each exit, as Update uses it to let one frame pass before it looks for the
        // end of the clip.
        m_outAnimationStarted = false;
        m_mainAnimator->Play("Out");
        break;
    }
}

void FirstTryChallengeLoading::Update()
{
    m_timer += Time::unscaledDeltaTime();
    // Input is handled before the state's own step, so a tap takes effect in the same frame.
    if (Input::hasTouchBegun() || Input::TakeBack())
        OnButtonClicked();
    switch (m_state) {
    case State::ANIMATING_IN:
        // Having left the clip counts as finished too, so the loading also starts if the animator
        // has already moved on.
        if (!m_mainAnimator->IsIn("In") || m_mainAnimator->isDone())
            SetState(State::LOADING_ANIMATION);
        break;
    case State::LOADING_ANIMATION: {
        const float time = std::min(m_timer, m_loadingDuration);
        // The quadratic easing starts slowly: with 10 cards, half the time gives 9 × 0.25 = 2.25,
        // so index 2. A duration of zero skips the easing and goes to the last card at once.
        const int last = m_loadingDuration > 0 ? static_cast<int>(Easing::Apply(
                             0, float(std::ssize(m_cards) - 1), time, m_loadingDuration, Easing::IN_QUADRATIC))
                                               : static_cast<int>(std::ssize(m_cards)) - 1;
        // Counts over all players rather than over the cards, and starts at 1. With 100 players,
        // half the time would show 25.
        SetCount(m_loadingDuration > 0
                ? static_cast<int>(Easing::Apply(1, PLAYERS_TOTAL, time, m_loadingDuration, Easing::IN_QUADRATIC))
                : PLAYERS_TOTAL);
        // Begins at the last card already reached and may show several in one frame, so a slow
        // frame leaves none out. The check for HIDE keeps that first card from starting its
        // animation again.
        for (int slot = m_lastShownCard; slot <= last && slot < std::ssize(m_cards); ++slot) {
            if (m_cards[slot]->state() == FirstTryChallengePlayerCard::State::HIDE)
                m_cards[slot]->SetState(FirstTryChallengePlayerCard::State::APPEAR_ANIMATION);
        }
        m_lastShownCard = std::max(last, 0);
        if (m_timer >= m_loadingDuration)
            SetState(State::IDLE);
        break;
    }
    // Sets the full number, which a tap during the loading may have left short.
    case State::IDLE: m_playersAmountText->setText(Format("{0}/{0}", PLAYERS_TOTAL)); break;
    case State::ANIMATING_OUT:
        // The first frame only sets the flag. Without that pause the check below could run before
        // the animator has entered "Out", and the overlay would end at once.
        if (!std::exchange(m_outAnimationStarted, true))
            break;
        if (!m_mainAnimator->IsIn("Out") || m_mainAnimator->isDone())
            End();
        break;
    case State::HIDDEN: break;
    }
}

// Taps during the entrance, the exit or an early part of the loading are ignored. During the
// loading a tap leads to the idle state, so leaving takes a second one.
void FirstTryChallengeLoading::OnButtonClicked()
{
    if (m_state == State::IDLE)
        SetState(State::ANIMATING_OUT);
    else if (m_state == State::LOADING_ANIMATION && m_readyToContinue)
        SetState(State::IDLE);
}

// Ends the overlay from outside, either at once or by way of the exit clip; in both cases the
// callback runs through End.
void FirstTryChallengeLoading::ClaimAndEnd(bool forceNoAnimation)
{
    if (forceNoAnimation)
        End();
    else
        SetState(State::ANIMATING_OUT);
}

void FirstTryChallengeLoading::End()
{
    // Hidden first, so the callback finds the overlay closed and can start it again without having
    // its new state overwritten.
    SetState(State::HIDDEN);
    m_finishedCallback();
}

void FirstTryChallengeLoading::OnApplicationPause(bool paused)
{
    // Going to the background ends the showing without the exit clip. A hidden overlay is left
    // out, so its callback is not run again, and an exit already under way finishes by itself.
    if (paused && (m_state == State::ANIMATING_IN || m_state == State::LOADING_ANIMATION || m_state == State::IDLE))
        End();
}

} // namespace rummage
