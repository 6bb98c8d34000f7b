/*
 * A small state machine leads from the entrance through the idle loop and the opening to the exit.
 * Animate fills the overlay and starts it, taps move it on, and Update makes the moves that wait
 * for a clip to end. Events in the clips set two flags that decide from when a tap counts. Both
 * ways out, the tap and the application's pause, go through ClaimAndEnd, which grants the reward
 * once for each Animate. The finished callback runs last, when the overlay is already hidden.
 */
#include "features/events/races/firsttry/RewardOverlayFirstTryChallengeGrandPrize.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/strings/TextGroup.h"
#include "economy/overlays/FeedbackManager.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Format.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/events/races/firsttry/FirstTryChallengePlayerCard.h"
#include "profile/events/ProfileRaces.h"

namespace rummage {
namespace {

FirstTryChallengeManager& Challenge()
{
    return FirstTryChallengeManager::instance();
}

} // namespace

Ref<RewardOverlayFirstTryChallengeGrandPrize> RewardOverlayFirstTryChallengeGrandPrize::Create(
    Object& parent, std::string_view path)
{
    const auto overlay = Templates::Instantiate<RewardOverlayFirstTryChallengeGrandPrize>(path, parent);
    overlay->object().setLocalScale(1);
    overlay->object().setLocalPosition({});
    // Init ends in HIDDEN, so the caller gets an inactive overlay that waits for Animate.
    overlay->Init();
    return overlay;
}

void RewardOverlayFirstTryChallengeGrandPrize::Init()
{
    m_mainAnimator = object().Get<Animator>();
    // Measured once here, since Update ends the exit by time and not by asking the animator.
    m_outAnimationTime = m_mainAnimator->LengthOf("FirstTryChallengeGrandPrizeOverlayOut");
    m_mainAnimator->OnStringEvent.Subscribe(this, [this](const std::string& event) {
        // Or-ing keeps a flag set when later events with other names arrive; only Animate clears
        // them.
        m_readyToContinue |= event == "readyToContinue";
        m_readyToSkip |= event == "readyToSkip";
    });
    Application::OnPause.Subscribe(this, &RewardOverlayFirstTryChallengeGrandPrize::OnApplicationPause);
    m_userCard = Bind<FirstTryChallengePlayerCard>("PlayerCardContainer/PlayerCard");
    m_userCard->Init();
    // The objects are numbered from 1, so the cards are OpponentCard01 to OpponentCard06.
    for (int i = 1; i <= NUM_OF_PLAYERS_EACH_ROW; ++i) {
        m_cardsRow.push_back(
            Bind<FirstTryChallengePlayerCard>(Format("AvatarsContainer/OpponentCard{0:D2}/PlayerCard", i)));
        m_cardsRow.back()->Init();
    }
    SetState(State::HIDDEN);
}

// Everything that the clips show is filled in before the last line starts them. The claim flag and
// both tap flags are cleared here, so the same overlay can be shown again.
void RewardOverlayFirstTryChallengeGrandPrize::Animate(std::vector<Reward> rewards, Callback<> finishedCallback)
{
    InitPlayers();
    m_reward = std::move(rewards);
    m_isClaimed = false;
    // Only the first reward's amount is written, while the claim later hands over the whole list.
    Bind<Text>("CoinRewardText")->setText(m_reward.empty() ? "0" : std::to_string(m_reward.front().amount));
    const int players = Challenge().GetActivePlayersCount();
    // The text counts the others: 5 players give 4 in the plural text, and 2 give 1 in the
    // singular one.
    Bind<TextGroup>("TextShareContainer")
        ->setText(StringManager::FormatString(
            players == 2 ? "firstTryChallengeGrandPrizeSharePlayer" : "firstTryChallengeGrandPrizeSharePlayers",
            players - 1));
    // Taken now and kept until the claim, so the claim reports the same split that the player was
    // shown.
    m_addedParameters = Json::Object(
        {{"firstTrySplit", players}, {"challengeAttempt", FirstTryChallengeManager::entry().attemptsInEvent}});
    m_finishedCallback = std::move(finishedCallback);
    m_readyToContinue = m_readyToSkip = false;
    FeedbackManager::instance().AddToFeedbackList(m_reward);
    SoundEffectManager::Play("firstTryChallengeWon");
    SetState(State::ANIMATING_IN);
}

void RewardOverlayFirstTryChallengeGrandPrize::InitPlayers()
{
    m_userCard->SetPlayer(Challenge().GeneratePlayerData());
    const std::vector<FirstTryChallengePlayer> players = Challenge().GetActiveBotsDetails();
    for (size_t i = 0; i < m_cardsRow.size(); ++i) {
        // The card's parent is switched, so an unused place vanishes whole. With 2 bots the last
        // four places are hidden; with 9 the first six bots are shown and the rest left out.
        m_cardsRow[i]->object().parent()->setActive(i < players.size());
        if (i < players.size())
            m_cardsRow[i]->SetPlayer(players[i]);
    }
}

// The only place that changes the state. It restarts the timer, so m_timer is the time spent in
// the current state, and it activates the object before a clip is played on it.
void RewardOverlayFirstTryChallengeGrandPrize::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    object().setActive(state != State::HIDDEN);
    switch (state) {
    case State::ANIMATING_IN:
        object().Get<CanvasGroup>()->setOpacity(1);
        m_mainAnimator->Play("In");
        SoundEffectManager::Play("firstTryChallengeRewardsOverlayIn");
        break;
    case State::ANIMATING_IDLE: SoundEffectManager::Play("firstTryChallengeRewardsOverlayIdle", {.loop = true}); break;
    case State::ANIMATING_REWARDS:
        m_mainAnimator->Play("Open");
        // Stop names no sound, so it has to come before the opening sound is started.
        SoundEffectManager::Stop();
        SoundEffectManager::Play("firstTryChallengeRewardsOverlayOpen");
        break;
    case State::ANIMATING_OUT: m_mainAnimator->Play("FirstTryChallengeGrandPrizeOverlayOut"); break;
    case State::HIDDEN: break;
    }
}

void RewardOverlayFirstTryChallengeGrandPrize::Update()
{
    m_timer += Time::unscaledDeltaTime();
    // A touch anywhere counts, as does the back key. This runs before the checks below, which then
    // see the state that the tap led to; a tap that starts the exit has also set the timer back to
    // 0.
    if (Input::hasTouchBegun() || Input::TakeBack())
        OnButtonClicked();
    if (m_state == State::ANIMATING_IN && m_mainAnimator->isDone())
        SetState(State::ANIMATING_IDLE);
    else if (m_state == State::ANIMATING_OUT && m_timer >= m_outAnimationTime)
        End();
}

// During the entrance a tap waits for "readyToContinue", but once idle it always opens the prize.
// The opening waits for "readyToSkip" before a tap claims. In the other states taps do nothing.
void RewardOverlayFirstTryChallengeGrandPrize::OnButtonClicked()
{
    if ((m_state == State::ANIMATING_IN && m_readyToContinue) || m_state == State::ANIMATING_IDLE)
        SetState(State::ANIMATING_REWARDS);
    else if (m_state == State::ANIMATING_REWARDS && m_readyToSkip)
        ClaimAndEnd(false);
}

void RewardOverlayFirstTryChallengeGrandPrize::ClaimAndEnd(bool forceNoAnimation)
{
    // The result is marked as shown in the claim's own save, so that a kill cannot pay it again.
    if (!std::exchange(m_isClaimed, true))
        Challenge().ClaimFinalReward(m_reward, m_addedParameters);
    // A pause cannot count on further frames to play the exit, so it ends within this call.
    if (forceNoAnimation)
        End();
    else
        SetState(State::ANIMATING_OUT);
}

void RewardOverlayFirstTryChallengeGrandPrize::End()
{
    // Hidden first, so the callback finds the overlay closed and may call Animate again.
    SetState(State::HIDDEN);
    m_finishedCallback();
}

void RewardOverlayFirstTryChallengeGrandPrize::OnApplicationPause(bool paused)
{
    // An exit under way is left out: its claim is already made, and Update finishes it.
    if (paused
        && (m_state == State::ANIMATING_IN || m_state == State::ANIMATING_IDLE || m_state == State::ANIMATING_REWARDS))
        ClaimAndEnd(true);
}

} // namespace rummage
