// The community collection's button beside the home screen: the time left, or that the event is finished, and the
// community items that the last level brought, which fly in as the panel counts up. A tap hands out the start popup
// once an event, and otherwise opens the event screen.
#pragma once

#include "features/events/common/EventButton.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"

#include <string_view>

namespace rummage {

class CommunityCollectionButton : public EventButton {
public:
    /// The home panel's name for the community items of the last level.
    static constexpr std::string_view EARNINGS_KEY = "CommunityCollectionCurrency";

    void Init() override;
    void Refresh() override;
    void OnClicked() override;
    void Animate() override;
    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;

    /// The tap, also the home chain's: the start popup when due, else the screen.
    static void Open(HomePanel& panel);
    /// Opens the event screen unless the collection is offline.
    static void TryMoveToCommunityScreen(HomePanel& panel);

private:
    std::optional<bool> isEventOn() const override;
    /// Notices a change of the collection's status, which raises no event.
    void Update() override;
    std::string_view collectClip() const override { return "CommunityCollectionIconCollect"; }
    std::string_view idleClip() const override { return "CommunityCollectionIconIdle"; }
    std::string_view tagName() const override { return "CommunityCollectionTimerText"; }

    CommunityCollectionManager::Status m_displayedStatus = CommunityCollectionManager::Status::OVER;
};

} // namespace rummage
