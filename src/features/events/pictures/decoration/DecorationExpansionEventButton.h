// The decoration expansion's home button: the time left, a brush badge while a colour can be bought, a locked look
// for a player below the unlock level while a window holds, and the buckets of a won level flying in. A tap opens the
// start popup of a new event, or the screen.
#pragma once

#include "features/events/common/EventButton.h"

namespace rummage {

class DecorationExpansionEventButton : public EventButton {
public:
    /// The home panel's name for the buckets of the last level.
    static constexpr std::string_view EARNINGS_KEY = "DecorationEventCurrency";
    static constexpr std::string_view SCREEN_MOVE = "decorationEvent";

    void Init() override;
    void Refresh() override;
    void OnClicked() override;
    void Animate() override;
    void StartIdleAnimation() override;
    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;
    bool forceHideNotification() const override;
    std::string_view tagName() const override { return "DecorationEventTimerText"; }

    /// What the tap does, also the home chain's step: the start popup when due, else the screen.
    static void Open(HomePanel& panel);

private:
    std::optional<bool> isEventOn() const override;
    void OnStatusChanged();

    bool m_wasDone = false;
};

} // namespace rummage
