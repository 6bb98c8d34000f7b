/*
 * Plays the change of league as a small state machine: hidden, animating in, idle, fading out,
 * hidden again. Animate starts it, Update moves it on when the animation or fade ends, and taps
 * move it on sooner if the animation's events have allowed it. Every way out goes through End,
 * which hides the overlay and calls the end callback. Init must run once before Animate.
 */
#include "features/teams/league/TeamsLeaguesUpdateOverlay.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "base/Easing.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "features/teams/TeamsManager.h"
#include "social/TeamBadgeElement.h"

#include <algorithm>

namespace rummage {

void TeamsLeaguesUpdateOverlay::Init()
{
    m_mainAnimator = object().Get<Animator>();
    // Held still until Animate sets the speed to 1.
    m_mainAnimator->setSpeed(0);
    m_mainAnimator->OnStringEvent.Subscribe(this, [this](const std::string& event) { OnAnimatorEvent(event); });
    m_canvasGroup = object().GetInChildren<CanvasGroup>();
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, &TeamsLeaguesUpdateOverlay::OnButtonClicked);
    // Going to the background ends the show at once, callback included. A fade already under way
    // is left to finish.
    Application::OnPause.Subscribe(this, [this](bool paused) {
        if (paused && (m_state == State::ANIMATING_IN || m_state == State::ANIMATING_IDLE))
            End();
    });
    SetState(State::HIDDEN);
}

void TeamsLeaguesUpdateOverlay::Animate(int fromLeague, int toLeague, Callback<> endCallback)
{
    // Comes first because it makes the object active and its animator enabled before anything is
    // played on it.
    SetState(State::ANIMATING_IN);
    m_fromLeague = fromLeague;
    m_toLeague = toLeague;
    SetAnimation();
    m_endCallback = std::move(endCallback);
    // Both flags are left from the previous showing. If they stayed set, a tap could skip or close
    // the new one before its own events allowed it.
    m_readyToClaim = false;
    m_readyToSkip = false;
    m_mainAnimator->setSpeed(1);
}

// Names the case for the animation and the sound: 3 to 4 is "Upgrade", so "InUpgrade" and
// "teamsLeagueUpgrade" are played; 4 to 4 is "Remain", and 4 to 3 "Downgrade".
std::string_view TeamsLeaguesUpdateOverlay::Case() const
{
    return m_toLeague > m_fromLeague ? "Upgrade" : m_toLeague == m_fromLeague ? "Remain" : "Downgrade";
}

void TeamsLeaguesUpdateOverlay::SetAnimation()
{
    m_mainAnimator->Play(fmt::format("In{}", Case()));
    SoundEffectManager::Play(fmt::format("teamsLeague{}", Case()));
    // A league of 0 reads as 1, and one above the highest as the highest.
    const int league = std::clamp(m_toLeague, 1, TeamsManager::instance().maxLeauge());
    Bind<Text>("LeagueText")->setText(StringManager::GetString(fmt::format("teamsLeagueLeague{}", league)));
    // Only the lower end is limited here: league 0 gives "BadgeFrame01". A league without a
    // picture keeps the frame already shown.
    const std::string frame = fmt::format("Teams/TeamsBadges/BadgeFrame{:02}", std::max(m_toLeague, 1));
    if (Pictures::Exists(frame)) {
        Bind<Image>("BadgeFrameBack")->setPicture(frame);
        Bind<Image>("BadgeFrameFront")->setPicture(frame);
    }
    object().GetInChildren<TeamBadgeElement>()->ChangeBadge(
        std::max(TeamsManager::instance().myTeamDetails().badge, 1));
}

void TeamsLeaguesUpdateOverlay::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    object().setActive(state != State::HIDDEN);
    if (state == State::ANIMATING_IN) {
        m_canvasGroup->setOpacity(1);
        m_mainAnimator->setComponentEnabled(true);
        m_isInAnimationStarted = false;
    } else if (state == State::ANIMATING_IDLE) {
        m_mainAnimator->setComponentEnabled(true);
    } else if (state == State::ANIMATING_OUT) {
        // The animator stops, so the overlay fades in the pose it had.
        m_mainAnimator->setComponentEnabled(false);
    }
}

void TeamsLeaguesUpdateOverlay::Update()
{
    // Unscaled, so the fade takes the same time whatever the game's speed.
    m_timer += Time::unscaledDeltaTime();
    if (m_state == State::ANIMATING_IN) {
        // Right after Play the animator may not yet be in the state, which would look like having
        // left it. So leaving counts only once the state has been seen; reaching its end counts as
        // well.
        const bool isIn = m_mainAnimator->IsIn(fmt::format("In{}", Case()));
        if (isIn && !m_isInAnimationStarted)
            m_isInAnimationStarted = true;
        if ((m_isInAnimationStarted && !isIn) || (isIn && m_mainAnimator->normalizedTime() >= 1))
            SetState(State::ANIMATING_IDLE);
    } else if (m_state == State::ANIMATING_OUT) {
        m_canvasGroup->setOpacity(Easing::Apply(1.f, 0.f, m_timer, OUT_ANIMATION_TIME, Easing::OUT_CUBIC));
        if (m_timer >= OUT_ANIMATION_TIME)
            End();
    }
}

void TeamsLeaguesUpdateOverlay::OnButtonClicked()
{
    // Past the claim point a tap closes even while animating in. Before it, a tap can only skip to
    // idle, and before the skip point, or during the fade, it does nothing.
    if (m_state == State::ANIMATING_IDLE || (m_state == State::ANIMATING_IN && m_readyToClaim))
        return SetState(State::ANIMATING_OUT);
    if (m_state == State::ANIMATING_IN && m_readyToSkip) {
        m_mainAnimator->Play(fmt::format("{}Idle", Case()), 1);
        SetState(State::ANIMATING_IDLE);
    }
}

void TeamsLeaguesUpdateOverlay::OnAnimatorEvent(const std::string& event)
{
    if (event == "readyToSkip")
        m_readyToSkip = true;
    else if (event == "readyToClaim")
        m_readyToClaim = true;
}

void TeamsLeaguesUpdateOverlay::End()
{
    // Hidden first, so IsShowing is already false when the callback runs.
    SetState(State::HIDDEN);
    m_endCallback();
}

} // namespace rummage
