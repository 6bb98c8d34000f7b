// The team chest's home button: the time left of the week's chest, a badge while the screen has something new, and the
// keys that the last level and the mates' notes brought. A tap opens the start popup of a new chest, the screen, or,
// for a player without a team, the call to join one.
#pragma once

#include "features/events/common/EventButton.h"

namespace rummage {

class TeamChestButton : public EventButton {
public:
    /// The home panel's name for the keys of the last level.
    static constexpr std::string_view EARNINGS_KEY = "teamChestKeys";

    void Init() override;
    void Refresh() override;
    void OnClicked() override;
    /// Counts up the keys of the last level.
    void Animate() override;
    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;
    bool isGoingToShowPopupOrScreen() const override;
    bool forceHideNotification() const override { return isGoingToShowPopupOrScreen(); }

    /// Counts `keys` up on the button.
    void Animate(int keys);
    /// What the tap does: the start popup when due, else by the chest's status.
    static void Open(HomePanel& panel);
    /// The start popup; confirmed, it leads to the screen, or for a player without a team to the teams tab.
    static void ShowStartPopup(HomePanel& panel, bool isCallToAction);

private:
    std::optional<bool> isEventOn() const override;
};

} // namespace rummage
