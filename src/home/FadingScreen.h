// A screen of its own, between two fades. The screen before covered the display; after an optional hold this one
// uncovers it, takes the back key as its close button once it is idle, and covers the display again before it leads
// elsewhere, home unless it says otherwise. A subclass fills itself as the fade begins and plays its own flow after it.
#pragma once

#include "app/windows/Screen.h"

#include <functional>

namespace rummage {

class FadingScreen : public Screen {
public:
    /// Only while it is idle, with nothing over it.
    bool IsInputEnabled() const override;

protected:
    /// Fills the screen as it begins to fade in.
    virtual void RefreshVisual() { }
    /// It has faded in. An override plays what is due, and calls BecomeIdle after it.
    virtual void OnArrived() { BecomeIdle(); }
    /// It has begun to fade out.
    virtual void OnLeaving() { }
    /// The display is covered, just before the screen leads elsewhere.
    virtual void OnCovered() { }
    /// Seconds of unscaled time that the display stays as it is before it begins to uncover.
    virtual float holdSeconds() const { return 0; }
    /// False for a screen that opens over an uncovered display: it only waits for a fade that runs.
    virtual bool fadesIn() const { return true; }

    /// Takes the player's taps, and the back key as "CloseButton".
    void BecomeIdle();
    bool isIdle() const { return m_state == State::IDLE; }
    /// The display still stays as it is, before the fade in.
    bool isHolding() const { return m_state == State::HOLDING; }
    /// Covers the display, then runs `then`, which leads to another screen.
    void FadeOutThen(std::function<void()> then);
    /// Covers the display, then closes every screen and opens home with `params`.
    void FadeOutHome(const Params& params = {});

    // An override calls these too.
    void OnShow(const Params& params) override;
    void Update() override;

private:
    enum class State { HOLDING, ARRIVING, ARRIVED, IDLE, FADING_OUT };

    void Arrive();
    void Arrived();

    State m_state = State::HOLDING;
    float m_held = 0;
};

} // namespace rummage
