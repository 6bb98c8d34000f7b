/*
 * Steps an overlay through its way in, its idle wait and its way out. SetUp must run before Begin,
 * as it connects the buttons and the clip's event. Update makes the moves that depend on time,
 * OnButtonClicked those that depend on the player, and both go through SetState, which restarts
 * the timer.
 */
#include "level/tutorials/DismissibleOverlay.h"

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"

namespace rummage {

void DismissibleOverlay::SetUp()
{
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, &DismissibleOverlay::OnButtonClicked);
    animator().OnEvent.Subscribe(this, [this] { m_readyToContinue = true; });
    Application::OnPause.Subscribe(this, &DismissibleOverlay::OnApplicationPause);
    SetState(State::HIDDEN);
}

Animator& DismissibleOverlay::animator() const
{
    return *Ref(object().Get<Animator>());
}

void DismissibleOverlay::Begin(Callback<> finishedCallback)
{
    m_finishedCallback = std::move(finishedCallback);
    m_readyToContinue = false;
    SetState(State::ANIMATING_IN);
}

// With animation this merely starts the way out, and the callback waits until Update sees the end
// of it and calls again with true.
void DismissibleOverlay::ClaimAndEnd(bool forceNoAnimation)
{
    SetState(forceNoAnimation ? State::HIDDEN : State::ANIMATING_OUT);
    // The callback is taken out before it runs, so it can call Begin and store a new one without
    // losing it.
    if (forceNoAnimation)
        std::exchange(m_finishedCallback, nullptr)();
}

// A press during the way in leads to idle at most, so dismissal takes another. Presses on the way
// out do nothing.
void DismissibleOverlay::OnButtonClicked()
{
    if (m_state == State::ANIMATING_IDLE)
        SetState(State::ANIMATING_OUT);
    else if (m_state == State::ANIMATING_IN && m_readyToContinue)
        SetState(State::ANIMATING_IDLE);
}

void DismissibleOverlay::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    setActive(IsShowing());
    if (IsShowing())
        ShowState(state);
}

void DismissibleOverlay::Update()
{
    m_timer += Time::unscaledDeltaTime();
    if (IsShowing() && Input::TakeBack())
        OnButtonClicked();
    if (m_state == State::ANIMATING_IN && animator().isDone())
        SetState(State::ANIMATING_IDLE);
    else if (m_state == State::ANIMATING_OUT && AnimateOut(m_timer))
        ClaimAndEnd(true);
}

void DismissibleOverlay::OnApplicationPause(bool paused)
{
    if (paused && (m_state == State::ANIMATING_IN || m_state == State::ANIMATING_IDLE))
        ClaimAndEnd(true);
}

} // namespace rummage
