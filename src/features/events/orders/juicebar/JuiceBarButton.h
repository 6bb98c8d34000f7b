// The juice bar's home button: the time left, a badge while an order can be blended or a prize waits, and the fruits
// that the last level brought. A tap opens the start popup of a new event, or the juice bar's screen.
#pragma once

#include "features/events/common/EventButton.h"

namespace rummage {

class JuiceBarButton : public EventButton {
public:
    /// The home panel's names for the fruits of the last level, by kind.
    static constexpr std::string_view EARNINGS_KEYS[] = {"juiceBarItem01", "juiceBarItem02", "juiceBarItem03"};
    static constexpr std::string_view IDLE_ANIM = "JuiceBarMainScreenIdle";
    static constexpr std::string_view COLLECT_ANIM = "JuiceBarIconCollect";

    void Init() override;
    void Refresh() override;
    void RefreshOnShow() override;
    void OnClicked() override;
    void Animate() override;
    bool animating() const override;
    void StartIdleAnimation() override;
    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;
    bool forceHideNotification() const override;

    /// What the tap does: the start popup when due, else the screen.
    static void Open(HomePanel& panel);
    /// The start popup, then the screen if it was accepted; the home chain's step once it has asked the manager.
    static void ShowStartPopup(HomePanel& panel);

private:
    std::optional<bool> isEventOn() const override;
    void RefreshCollected();
};

} // namespace rummage
