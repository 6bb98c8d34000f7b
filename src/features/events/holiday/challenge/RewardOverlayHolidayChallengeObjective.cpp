/*
 * Runs a step's prize through a small state machine: the present comes in, rests, opens at a tap,
 * and fades once the prize is claimed. SetState starts what each state plays, Update moves on when
 * a clip or the fade has ended, and taps move on from the states that wait for the player. Events
 * in the clips decide how early a tap counts. The rewards are read once in Animate and kept, so
 * that what is shown is also what is paid.
 */
#include "features/events/holiday/challenge/RewardOverlayHolidayChallengeObjective.h"

#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/rewards/RewardElement.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/values/Format.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "profile/events/ProfileHolidayEvents.h"

#include <fmt/core.h>

namespace rummage {

void RewardOverlayHolidayChallengeObjective::Init()
{
    m_mainAnimator = object().Get<Animator>();
    m_canvasGroup = &object().GetOrAdd<CanvasGroup>();
    // Every button beneath the overlay leads to the same handler; the state decides what a tap
    // means.
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, &RewardOverlayHolidayChallengeObjective::OnTap);
    m_mainAnimator->OnStringEvent.Subscribe(this, &RewardOverlayHolidayChallengeObjective::OnClipEvent);
    // The game may not come back from a pause, so a prize still on show is claimed at once. The
    // fade out is left alone because ClaimAndEnd has already paid by then, and a second claim
    // would pay twice.
    Application::OnPause.Subscribe(this, [this](bool paused) {
        if (paused && m_state != State::HIDDEN && m_state != State::ANIMATING_OUT)
            ClaimAndEnd();
    });
    SetState(State::HIDDEN);
}

void RewardOverlayHolidayChallengeObjective::Animate(
    const std::string& challengeId, Callback<> endCallback, Json addedParameters)
{
    if (const Ref<Text> title = Find<Text>("TitleTextContainer"))
        title->setText(StringManager::GetString("rewardOverlayDefaultTitle"));
    if (const Ref<Object> subtitle = Find("SubTitleTextContainer"))
        subtitle->setActive(false);
    m_challengeId = challengeId;
    m_endCallback = std::move(endCallback);
    m_addedParameters = std::move(addedParameters);
    // The id must be stored before the state is set, since entering ANIMATING_IN builds the
    // sound's name from it. Both flags are cleared because an earlier showing leaves them true.
    m_readyToClaim = m_readyToContinue = false;
    SetState(State::ANIMATING_IN);
    for (const std::string_view part : {"{0}PresentContainer", "{0}KeyIcon"}) {
        if (const Ref<Object> found = Find(Format(part, challengeId)))
            found->setActive(true);
    }
    const int step = HolidayChallengeManager::saved().currentStepNum;
    m_currRewards = HolidayChallengeManager::instance().GetRewardsForStep(fmt::format("{:02}", step));
    FeedbackManager::instance().AddToFeedbackList(m_currRewards);
    // A prize of fewer than two rewards leaves the empty place out.
    RewardElement::FillAll(object(), "RewardElement{0}", 2, m_currRewards);
}

void RewardOverlayHolidayChallengeObjective::SetState(State state)
{
    m_state = state;
    // Update adds to the timer in every state, so it must restart here for the fade to begin from
    // 0.
    m_timer = 0;
    switch (state) {
    case State::HIDDEN: setActive(false); break;
    case State::ANIMATING_IN:
        setActive(true);
        m_canvasGroup->setOpacity(1);
        m_mainAnimator->Play("In");
        SoundEffectManager::Play(Format("prizeIn{0}", m_challengeId));
        break;
    case State::ANIMATING_REWARDS:
        m_mainAnimator->Play("Open");
        SoundEffectManager::Play(Format("prizeOut{0}", m_challengeId));
        break;
    case State::ANIMATING_IDLE:
    case State::ANIMATING_OUT: break;
    }
}

void RewardOverlayHolidayChallengeObjective::Update()
{
    m_timer += Time::unscaledDeltaTime();
    // The present counts as settled when the animator has moved to Idle, or when In has finished
    // without moving on.
    if (m_state == State::ANIMATING_IN
        && (m_mainAnimator->IsIn("Idle") || (m_mainAnimator->IsIn("In") && m_mainAnimator->isDone())))
        SetState(State::ANIMATING_IDLE);
    if (m_state != State::ANIMATING_OUT)
        return;
    // Halfway through the 0.2 seconds, at 0.1, the ease gives 0.875 and the opacity is down to
    // 0.125.
    m_canvasGroup->setOpacity(1 - Eased(Ease::OUT_CUBIC, m_timer / OUT_ANIMATION_TIME));
    if (m_timer < OUT_ANIMATION_TIME)
        return;
    // Hiding comes before the callback, so a callback that starts another showing isn't hidden
    // again straight after.
    SetState(State::HIDDEN);
    if (m_endCallback)
        m_endCallback();
}

void RewardOverlayHolidayChallengeObjective::OnTap()
{
    // A tap can open the present before the clip In has ended, once readyToClaim has arrived.
    // While the rewards come out, taps do nothing until readyToContinue.
    if ((m_state == State::ANIMATING_IN && m_readyToClaim) || m_state == State::ANIMATING_IDLE)
        SetState(State::ANIMATING_REWARDS);
    else if (m_state == State::ANIMATING_REWARDS && m_readyToContinue)
        ClaimAndEnd();
}

void RewardOverlayHolidayChallengeObjective::OnClipEvent(const std::string& event)
{
    if (event == "readyToClaim") {
        m_readyToClaim = true;
    } else if (event == "readyToContinue") {
        m_readyToContinue = true;
        HapticsManager::Play(EHapticType::HEAVY_IMPACT);
    }
}

void RewardOverlayHolidayChallengeObjective::ClaimAndEnd()
{
    // Paying comes before the fade, and the change of state then keeps further taps and pauses
    // from claiming again.
    HolidayChallengeManager::instance().ClaimObjectiveRewards(m_currRewards, m_addedParameters);
    SetState(State::ANIMATING_OUT);
}

} // namespace rummage
