// A full-screen overlay that animates in and waits to be dismissed by any of its buttons or the back key. Once its
// clip has raised a plain event, a press skips the rest of the way in. Leaving the game ends it at once.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace rummage {

class Animator;

class DismissibleOverlay : public Component {
public:
    enum class State { HIDDEN, ANIMATING_IN, ANIMATING_IDLE, ANIMATING_OUT };

    State state() const { return m_state; }
    bool IsShowing() const { return m_state != State::HIDDEN; }

    void OnButtonClicked();
    void ClaimAndEnd(bool forceNoAnimation);

protected:
    /// Binds the animator of its object and the buttons under it, and hides it.
    void SetUp();
    void Begin(Callback<> finishedCallback);
    Animator& animator() const;

    /// Starts what is seen in a state other than HIDDEN.
    virtual void ShowState(State state) = 0;
    /// Each frame of the way out, with the seconds since it began. True when it is over.
    virtual bool AnimateOut(float seconds) = 0;

private:
    void Update() override;
    void SetState(State state);
    void OnApplicationPause(bool paused);

    State m_state = State::HIDDEN;
    float m_timer = 0;
    bool m_readyToContinue = false;
    Callback<> m_finishedCallback;
};

} // namespace rummage
