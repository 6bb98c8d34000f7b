// The no-loss race's home button: a join tag while a race can be started, the time left and the player's place while
// one runs, the final place once it is over. A won level flies "+1" into it; a better place appears as it lands.
#pragma once

#include "features/events/common/EventButton.h"

namespace rummage {

class NoLossRaceButton : public EventButton {
public:
    void Init() override;
    void Refresh() override;
    void RefreshOnShow() override;
    void OnClicked() override;
    int unlockLevel() const override;
    bool forceHideNotification() const override;
    void Animate() override;
    bool animating() const override;
    void StartIdleAnimation() override;

    /// Leads on by the status, with a nickname first: to the start popup or to the race screen.
    void Open(bool isButtonPressed);

private:
    /// Counts down on "NoLoseRaceTimerText", which shows while a race runs.
    void Update() override;
    std::optional<bool> isEventOn() const override;
    /// What the level just played brought.
    int collected() const;
    void UpdateRankPlacement();
    void OnStartPopupClosed();

    /// The place on view, counted from 1; none while no place is shown.
    std::optional<int> m_shownRank;
};

} // namespace rummage
