// The home panel's intro: the steps that play, one after another, between its fade-in and its coming to rest.
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/buttons/HomeButtonOrders.h"
#include "home/buttons/HomePanelButtonBase.h"
#include "home/play/MainScreenSeasonalEventHandler.h"

#include <algorithm>

namespace rummage {

// Builds the queue from the filled rows and starts its head. An empty queue sends the panel
// straight to IDLE.
void HomePanel::StartIntro()
{
    m_introAnimationsQueue.clear();
    HomeHooks::introBegun.CallAll(*this);
    const auto enqueue = [this](auto& steps) {
        for (const auto& filled : steps) {
            // A row may answer with no step, and then takes no place in the queue. A step that is
            // given is only stored here; its OnStart waits for its turn.
            if (auto step = filled.value(*this))
                m_introAnimationsQueue.push_back(std::move(*step));
        }
    };
    enqueue(HomeHooks::introAnimations);
    if (!SkipAutoPopupsOnEnter())
        enqueue(HomeHooks::introRewards);
    StartNextIntroAnimation();

    // StartNextIntroAnimation may already have left the intro, hence the test.
    if (m_state == State::INTRO_ANIMATION)
        AllowPlayIfNothingIsDue();
    // One popup due leaves the like-us popup its chance; two or more take it away.
    if (CountAutoPopupsToShow() > 1)
        HomeHooks::skipLikeUs();
}

// The head stays queued while it animates and leaves only when it is done. A step without
// IsAnimating is done at the first call that finds no overlay.
void HomePanel::UpdateIntro()
{
    if (m_introAnimationsQueue.empty())
        return SetState(State::IDLE);
    const AnimationItem& head = m_introAnimationsQueue.front();
    if (IsOverlayActive() || (head.IsAnimating && head.IsAnimating()))
        return;
    // Copied, because pop_front destroys the item that `head` refers to.
    const auto onComplete = head.OnComplete;
    m_introAnimationsQueue.pop_front();
    if (onComplete)
        onComplete();
    StartNextIntroAnimation();
}

void HomePanel::StartNextIntroAnimation()
{
    if (m_introAnimationsQueue.empty())
        return SetState(State::IDLE);
    // A copy, since the step may show the screen afresh.
    if (const auto onStart = m_introAnimationsQueue.front().OnStart)
        onStart();
}

// Starts the counting buttons together, and lasts until the awaited buttons, the seasonal event
// and the hooked animations have all come to rest.
AnimationItem HomePanel::CountUpStep()
{
    const auto start = [this] {
        for (HomePanelButtonBase* button : m_buttons.In(HomeButtonOrders::COUNT_UPS))
            button->Animate();
        if (regularLevelCompleted())
            m_seasonalEventHandler->Animate(false);
    };
    const auto isAnimating = [this] {
        // A button that is hidden has no frames in which to finish.
        const auto isBusy = [](const HomePanelButtonBase* button) { return button->isLive() && button->animating(); };
        return m_seasonalEventHandler->animating() || HomeHooks::introAnimating.First()
            || std::ranges::any_of(m_buttons.Among(HomeButtonOrders::AWAITED), isBusy);
    };
    const auto complete = [this] {
        m_collected = {};
        RefreshChestsButtons();
    };
    return {start, isAnimating, complete};
}

void HomePanel::AllowPlayIfNothingIsDue()
{
    if (CountAutoPopupsToShow() < 1 && !AnyButtonGoingToGiveGift())
        m_canSkipHomeButtonsAnimations = true;
}

void HomePanel::SetFeedbackSequenceState(bool goToFeedbackState)
{
    // Feedback that begins or ends while the panel is leaving must not call the move off.
    if (m_state == State::FADING_OUT || m_state == State::DONE)
        return;
    const bool isInFeedback = m_state == State::FEEDBACK_ANIMATION;
    // A repeated call changes nothing; otherwise a second start would store FEEDBACK_ANIMATION as
    // the state to return to.
    if (goToFeedbackState == isInFeedback)
        return;
    if (goToFeedbackState) {
        m_lastState = m_state;
        SetState(State::FEEDBACK_ANIMATION);
    } else if (m_lastState == State::INTRO_ANIMATION) {
        // Set directly, so that SetState's work on entering is not repeated and the queue goes on
        // from its present head.
        m_state = State::INTRO_ANIMATION;
    } else if (m_lastState == State::INITIAL) {
        SetState(State::FADING_IN);
    } else {
        // A panel interrupted in FADING_IN comes back in INTRO_ANIMATION, not in the fade.
        SetState(m_lastState == State::IDLE ? State::IDLE : State::INTRO_ANIMATION);
    }
}

} // namespace rummage
