// The picture event's button under the home screen: the picture's own dress with the time left, the items that the
// last level brought, and what a tap will do: build, claim or visit. A player who has not unlocked the event sees the
// picture that runs now as a locked teaser. A tap opens the start popup of a new picture, or the picture's screen.
#pragma once

#include "features/events/common/EventButton.h"
#include "features/events/pictures/RevealEventManager.h"

#include <array>
#include <string>

namespace rummage {

class PictureEventButton : public EventButton {
public:
    /// The home panel's names for the items of the last level, by currency.
    static constexpr std::string_view EARNINGS_KEYS[]
        = {"PictureEventCurrency1", "PictureEventCurrency2", "PictureEventCurrency3"};
    static constexpr std::string_view IDLE_ANIM = "PictureEventIconIdle";
    static constexpr std::string_view COLLECT_ANIM = "PictureEventIconCollect";

    enum class ShowButton { NONE = 0, BUILD = 1, VISIT = 2, CLAIM = 3 };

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

    /// The tap, also the home chain's step: the start popup when due, else the screen.
    static void Open(HomePanel& panel, std::string_view uiType);
    /// What the button calls for now.
    static ShowButton Choose();

private:
    std::optional<bool> isEventOn() const override;
    /// Dresses the button in the picture's template, once for each template.
    void LoadVisual(const std::string& path);
    void ShowButtons(ShowButton which);
    void RefreshCollected();

    std::string m_visualPath;
};

} // namespace rummage
