// The colouring page's home button: the time left, a brush badge while a colour can be bought or the page is still to
// be visited, a locked look for a player below the unlock level while a page runs, and the buckets of a won level
// flying in. A finished page moves the button below the others. A tap opens the start popup of a new page, or the
// screen.
#pragma once

#include "features/events/common/EventButton.h"

namespace rummage {

class HomePanel;

class ColoringPageEventButton : public EventButton {
public:
    /// The home panel's name for the buckets of the last level.
    static constexpr std::string_view EARNINGS_KEY = "ColoringPageEventCurrency";
    static constexpr std::string_view SCREEN_MOVE = "coloringPageEvent";
    static constexpr std::string_view START_POPUP = "coloringPageStartPopup";

    void Init() override;
    void Refresh() override;
    void OnClicked() override;
    void Animate() override;
    int unlockLevel() const override;
    int priority() const override;
    std::optional<TimeSpan> timeLeft() const override;
    bool isGoingToShowPopupOrScreen() const override;
    bool forceHideNotification() const override;

    /// What the tap does, also the home chain's steps: the start popup when due, else the screen.
    static void Open(HomePanel& panel, std::string_view uiType);
    /// The screen, unless the page is over.
    static void MoveToScreen(HomePanel& panel, std::string_view uiType);

private:
    std::string_view collectClip() const override { return "ColoringPageIconCollect"; }
    std::string_view idleClip() const override { return "ColoringPageIconIdle"; }
    std::string_view tagName() const override { return "ColoringPageTimerText"; }
    std::optional<bool> isEventOn() const override;
    void OnStatusChanged();

    bool m_didChangeToDone = false;
};

} // namespace rummage
