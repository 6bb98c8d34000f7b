// The pinata party's home button: the time left, a badge while a pinata can be hit or the last chance is open, and
// the bats that the last level brought. A tap opens the intro of a new event, or the pinata party's screen.
#pragma once

#include "features/events/common/EventButton.h"

namespace rummage {

class PinataPartyButton : public EventButton {
public:
    /// The home panel's name for the bats of the last level.
    static constexpr std::string_view EARNINGS_KEY = "batStreakCurrency";

    void Init() override;
    void Refresh() override;
    void OnClicked() override;
    void Animate() override;
    void StartIdleAnimation() override;
    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;
    bool isGoingToShowPopupOrScreen() const override;
    bool forceHideNotification() const override { return isGoingToShowPopupOrScreen(); }

    /// What the tap does, also the home chain's step: the intro when it is due, else the screen.
    static void Open(HomePanel& panel);

private:
    std::optional<bool> isEventOn() const override;
    bool showsBadge() const;
};

} // namespace rummage
