// The first-try challenge's home button: the time left of the slot or of the cooldown, a join tag while a run can be
// started, and during a run a ring of the wins towards seven. A first-try win flies into it and fills one step.
#pragma once

#include "engine/scene/Coroutine.h"
#include "features/events/common/EventButton.h"

namespace rummage {

class FirstTryChallengeButton : public EventButton {
public:
    void Init() override;
    void Refresh() override;
    void OnClicked() override;
    int unlockLevel() const override;
    bool isGoingToShowPopupOrScreen() const override;
    bool forceHideNotification() const override;
    void Animate() override;
    bool animating() const override { return m_isFilling; }
    void StartIdleAnimation() override;
    void ResetButton() override;

    /// Leads on by the status, with a nickname first: to the start popup, the cooldown popup or the screen.
    void Open(bool isButtonPressed);

private:
    /// Counts down on "FirstTryChallengeTimerText": the slot's time, or the cooldown's.
    void Update() override;
    std::optional<bool> isEventOn() const override;
    /// What the level just played brought.
    int collected() const;
    void setProgress(float progress);
    /// From the landing of the win.
    Coroutine Fill(float from, float to);
    void OnPopupClosed();

    bool m_isFilling = false;
    bool m_isWaitingForLanding = false;
};

} // namespace rummage
