// The pearl challenge's home button: the time left, the pearls that a won level brought flying in, and a badge while
// a slot can be bought. It shows from Friday to Monday while the event runs, or locked in that window below its level.
#pragma once

#include "features/events/common/EventButton.h"

namespace rummage {

class PearlChallengeRedesignButton : public EventButton {
public:
    /// The home panel's name for the pearls of the last level.
    static constexpr std::string_view EARNINGS_KEY = "pearlsCollected";

    void Init() override;
    void Refresh() override;
    void OnClicked() override;
    void Animate() override;
    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;
    bool forceHideNotification() const override;

    /// The start popup when it is due, else the board; a start popup that is played through leads to the board.
    static void Open(bool startPopupFirst);

private:
    std::optional<bool> isEventOn() const override;
    std::string_view collectClip() const override { return "PearlChallengeIconCollect"; }
    std::string_view idleClip() const override { return "PearlChallengeIconIdle"; }
    std::string_view tagName() const override { return "PearlChallengeTimerText"; }
};

} // namespace rummage
