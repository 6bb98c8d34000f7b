// The cards shuffle's home button. It wears the running event's own visual, which it loads when an event is known and
// drops when the event is over; the visual counts down a cooldown and shows a play badge while a run is open. A tap
// opens the start popup of a new run, or the event's screen. The badge is "PlayBadge": "PlayButton" is the home
// screen's own.
#pragma once

#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/events/common/EventButton.h"

#include <string>

namespace rummage {

class CardsShuffleButton : public EventButton {
public:
    static constexpr std::string_view IDLE_ANIM = "CardsShuffleIconIdle";
    static constexpr std::string_view PLAY_ANIM = "CardsShuffleIconPlayBtn";
    /// The level it reports while it has no visual, so that it never shows.
    static constexpr int NO_EVENT_UNLOCK_LEVEL = 99999999;

    void Init() override;
    void Refresh() override;
    void OnClicked() override;
    void StartIdleAnimation() override;
    int unlockLevel() const override;
    bool forceHideNotification() const override;
    bool isVisibleForAnimation() const override;

    /// What a tap does, also the home chain's step: the start popup when due, else the screen.
    static void Open(HomePanel& panel);
    /// The screen of the running event, unless the server's clock is lost.
    static void TryMoveToScreen(HomePanel& panel);

private:
    std::optional<bool> isEventOn() const override;
    void Update() override;
    void OnEventLoaded();
    void LoadVisual(const std::string& path);
    void RefreshButton();
    Object* visualChild(std::string_view name) const;

    Ref<Object> m_visual;
    std::string m_visualPath;
    CardsShuffleStatus m_displayedStatus = CardsShuffleStatus::OVER;
};

} // namespace rummage
